# The marker that tells an installed copy from one run where it was built or
# unpacked. The install rules put it under the data folder; the program looks
# for it at a path relative to its own folder, computed here from the layout.

# The marker's path inside the installation, and its path as seen from the
# program's folder. Both folders are relative to the installation's prefix
# (absolute ones are taken as they are); "." stands for the prefix itself.
set(PLUSSZO_INSTALL_MARKER_NAME "installed")

function(plusszo_install_marker_path out_from_bindir bindir datadir)
  # A stand-in root, so that relative folders compare like absolute ones.
  set(root "/plusszo-prefix")
  cmake_path(ABSOLUTE_PATH bindir BASE_DIRECTORY "${root}" NORMALIZE OUTPUT_VARIABLE bin)
  cmake_path(ABSOLUTE_PATH datadir BASE_DIRECTORY "${root}" NORMALIZE OUTPUT_VARIABLE data)
  file(RELATIVE_PATH relative "${bin}" "${data}/plusszo/${PLUSSZO_INSTALL_MARKER_NAME}")
  set(${out_from_bindir} "${relative}" PARENT_SCOPE)
endfunction()

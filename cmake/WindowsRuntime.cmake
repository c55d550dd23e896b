# Puts beside a Windows program every DLL it needs to start on a Windows
# computer that has nothing but Windows itself: the Qt plugins asked for, and
# then, following what each file really imports (objdump -p), every DLL that is
# not part of Windows, from the given folders, again and again until nothing
# new is imported. A DLL that is neither found there nor part of Windows stops
# the build, so that it is the build that fails and not the player's start.
#
#   cmake -DEXECUTABLE=<program.exe> -DOBJDUMP=<x86_64-w64-mingw32-objdump>
#         -DSEARCH_DIRS=<folder|folder...> -DPLUGIN_ROOT=<Qt's plugins folder>
#         -DPLUGINS=<platforms/qwindows.dll|...> -DSYSTEM_DLL_DIR=<folder>
#         [-DLIST_FILE=<file>] -P WindowsRuntime.cmake
#
# What counts as part of Windows is judged by SYSTEM_DLL_DIR, Wine's own
# builds of Windows' system DLLs, and by the names of Windows' API sets
# (api-ms-win-*, ext-ms-win-*), which Windows resolves itself. The files copied, relative to the program's
# folder, are written to LIST_FILE (one per line), which the install step reads.
cmake_minimum_required(VERSION 3.25)

foreach(required EXECUTABLE OBJDUMP SEARCH_DIRS SYSTEM_DLL_DIR)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "WindowsRuntime.cmake: ${required} is not given")
  endif()
endforeach()
if(NOT IS_DIRECTORY "${SYSTEM_DLL_DIR}")
  message(FATAL_ERROR "Windows' system DLLs (Wine's, in ${SYSTEM_DLL_DIR}) are needed to tell them from the program's own")
endif()

string(REPLACE "|" ";" SEARCH_DIRS "${SEARCH_DIRS}")
string(REPLACE "|" ";" PLUGINS "${PLUGINS}")
get_filename_component(folder "${EXECUTABLE}" DIRECTORY)
set(copied "")
set(queue "${EXECUTABLE}")

foreach(plugin IN LISTS PLUGINS)
  get_filename_component(subfolder "${plugin}" DIRECTORY)
  if(NOT EXISTS "${PLUGIN_ROOT}/${plugin}")
    message(FATAL_ERROR "The Qt plugin ${plugin} is not in ${PLUGIN_ROOT}")
  endif()
  file(COPY "${PLUGIN_ROOT}/${plugin}" DESTINATION "${folder}/${subfolder}")
  list(APPEND copied "${plugin}")
  list(APPEND queue "${folder}/${plugin}")
endforeach()

# Names already dealt with, in lower case (Windows' file names ignore case).
set(seen "")
while(queue)
  list(POP_FRONT queue file)
  execute_process(COMMAND "${OBJDUMP}" -p "${file}" OUTPUT_VARIABLE headers RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "${OBJDUMP} cannot read ${file}")
  endif()
  string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${headers}")
  foreach(line IN LISTS imports)
    string(REGEX REPLACE "^DLL Name: " "" name "${line}")
    string(STRIP "${name}" name)
    string(TOLOWER "${name}" key)
    if(key IN_LIST seen)
      continue()
    endif()
    list(APPEND seen "${key}")
    set(found "")
    foreach(dir IN LISTS SEARCH_DIRS)
      if(EXISTS "${dir}/${name}")
        set(found "${dir}/${name}")
        break()
      endif()
    endforeach()
    if(found)
      file(COPY "${found}" DESTINATION "${folder}")
      list(APPEND copied "${name}")
      list(APPEND queue "${folder}/${name}")
    elseif(NOT EXISTS "${SYSTEM_DLL_DIR}/${key}" AND NOT key MATCHES "^(api|ext)-ms-win-")
      get_filename_component(importer "${file}" NAME)
      message(FATAL_ERROR "${importer} imports ${name}, which is neither part of Windows nor found in: ${SEARCH_DIRS}")
    endif()
  endforeach()
endwhile()

if(DEFINED LIST_FILE)
  list(JOIN copied "\n" text)
  file(WRITE "${LIST_FILE}" "${text}\n")
endif()

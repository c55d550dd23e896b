# The browser build (Qt for WebAssembly with Debian's emscripten): what a
# program needs beyond Qt's own link options.

# Linked into every browser program: -Oz at link, where binaryen shrinks the
# whole module, Qt's part included, 20 kB (gzip) below -Os: the size the
# browser fetches before the first scene. Our own code stays compiled with
# -Os, which -Oz made no smaller.
set(PLUSSZO_BROWSER_LINK_OPTIONS -Oz)

set(PLUSSZO_BROWSER_DIR ${CMAKE_CURRENT_LIST_DIR})
# Liberation Sans, carried inside the program (the page has no installed faces).
set(PLUSSZO_BROWSER_FONT_DIR /usr/share/fonts/truetype/liberation2 CACHE PATH
    "Folder with LiberationSans-Regular.ttf and LiberationSans-Bold.ttf (Debian's fonts-liberation2)")

# Qt links every picture of its common style into a program (and the Mac
# style's), most of them for file dialogs and media players; a browser
# program carries in their place the few its windows can show, which
# tools/style_pictures.cpp copies out of the machine's Qt of the same version
# into this folder (scripts/web-build.sh does so before the build).
set(PLUSSZO_BROWSER_STYLE_PICTURES ${CMAKE_BINARY_DIR}/style-pictures CACHE PATH
    "Folder with the pictures of Qt's common style a browser program carries")
foreach(qt_pictures IN ITEMS Qt6::Widgets_resources_1 Qt6::Widgets_resources_2)
  if(TARGET ${qt_pictures})
    set_target_properties(${qt_pictures} PROPERTIES IMPORTED_OBJECTS_RELEASE "" IMPORTED_OBJECTS "")
  endif()
endforeach()
file(GLOB PLUSSZO_BROWSER_STYLE_PICTURE_FILES CONFIGURE_DEPENDS "${PLUSSZO_BROWSER_STYLE_PICTURES}/*.png")

# Options every browser program is linked with (the game and the floor it is
# measured against).
# Qt's own qt_add_executable would add the first two (the runtime functions
# its platform plugin calls, the memory it starts with); the game is an
# ordinary executable, so they are given here, with ENV, through which Qt's
# loader hands the page's environment (the scale) to the program.
function(plusszo_browser_link_options target)
  target_link_options(${target} PRIVATE ${PLUSSZO_BROWSER_LINK_OPTIONS}
                      "SHELL:-s EXPORTED_RUNTIME_METHODS=UTF16ToString,stringToUTF16,ENV" "SHELL:-s INITIAL_MEMORY=50MB")
  plusszo_browser_exception_catching(${target})
  if(NOT PLUSSZO_BROWSER_STYLE_PICTURE_FILES)
    message(FATAL_ERROR "No pictures of Qt's style in ${PLUSSZO_BROWSER_STYLE_PICTURES} (scripts/web-build.sh puts them there)")
  endif()
  # Named as Qt's own, whose loading Qt Widgets asks for by that name.
  qt_add_resources(${target} "qstyle" PREFIX "/qt-project.org/styles/commonstyle/images"
                   BASE "${PLUSSZO_BROWSER_STYLE_PICTURES}" FILES ${PLUSSZO_BROWSER_STYLE_PICTURE_FILES})
endfunction()

# Exception catching on at the link, after Qt's options that turn it off (a
# link item comes after every link option).
function(plusszo_browser_exception_catching target)
  target_link_libraries(${target} PRIVATE -sDISABLE_EXCEPTION_CATCHING=0)
endfunction()

# The game: its faces, its settings folder in the browser's storage, and its journal's own storage.
function(plusszo_browser_program target)
  qt_add_resources(${target} "browser_fonts" PREFIX "/fonts" BASE "${PLUSSZO_BROWSER_FONT_DIR}"
                   FILES "${PLUSSZO_BROWSER_FONT_DIR}/LiberationSans-Regular.ttf"
                         "${PLUSSZO_BROWSER_FONT_DIR}/LiberationSans-Bold.ttf")
  plusszo_browser_link_options(${target})
  target_link_options(${target} PRIVATE "SHELL:--pre-js ${PLUSSZO_BROWSER_DIR}/BrowserStorage.js" -lidbfs.js
                      "SHELL:--pre-js ${PLUSSZO_BROWSER_DIR}/BrowserJournal.js")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${PLUSSZO_BROWSER_DIR}/BrowserStorage.js
                                                            ${PLUSSZO_BROWSER_DIR}/BrowserJournal.js)
endfunction()

# A plain test program run under Node: compiled at once rather than fetched
# (Node's fetch cannot read a file path), with the machine's real files.
function(plusszo_node_link_options target)
  target_link_options(${target} PRIVATE -sWASM_ASYNC_COMPILATION=0 -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1
                                        -sEXIT_RUNTIME=1)
  plusszo_browser_exception_catching(${target})
endfunction()

# Each folder is one target, made of whatever files stand in it and below it.

function(pelinor_glob result)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${ARGN})
    set(${result} ${files} PARENT_SCOPE)
endfunction()

function(pelinor_add_library target)
    pelinor_glob(sources *.cpp *.h)
    cmake_parse_arguments(arg "" "" EXCEPT ${ARGN})
    list(REMOVE_ITEM sources ${arg_EXCEPT})
    add_library(${target} STATIC ${sources})
endfunction()

# All QML files land in one resource folder, so any art can use any other by its bare name.
function(pelinor_add_symbols target)
    pelinor_glob(symbols *.qml qmldir)
    pelinor_pack_flat(${target} symbols ${symbols})
endfunction()

# An SVG file beside a screen is the picture of its bare name.
function(pelinor_add_pictures target)
    pelinor_glob(pictures *.svg)
    pelinor_pack_flat(${target} pictures ${pictures})
endfunction()

function(pelinor_pack_flat target folder)
    foreach(file IN LISTS ARGN)
        get_filename_component(name ${file} NAME)
        set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${name})
    endforeach()
    if(ARGN)
        qt_add_resources(${target} ${target}_${folder} PREFIX /${folder} FILES ${ARGN})
    endif()
endfunction()

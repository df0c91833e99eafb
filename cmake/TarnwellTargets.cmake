# Library targets are made from the files present, so that a folder gets its
# target when its first source arrives and nobody edits a shared source list.

# tw_core_library(<target> <folder> <libs...>)
# Every .cpp directly in <folder> (not in its gui/ subfolder) goes into a static
# library that must not use QtWidgets.
function(tw_core_library target folder)
    file(GLOB srcs CONFIGURE_DEPENDS
        ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.h)
    list(FILTER srcs EXCLUDE REGEX "/app/main\\.cpp$")
    set(has_cpp FALSE)
    foreach(s ${srcs})
        if(s MATCHES "\\.cpp$")
            set(has_cpp TRUE)
        endif()
    endforeach()
    if(NOT has_cpp)
        return()
    endif()
    add_library(${target} STATIC ${srcs})
    target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${CMAKE_CURRENT_SOURCE_DIR})
    set(libs)
    foreach(l ${ARGN})
        if(l MATCHES "^tw_" AND NOT TARGET ${l})
            continue()
        endif()
        list(APPEND libs ${l})
    endforeach()
    target_link_libraries(${target} PUBLIC ${libs})
    set_property(GLOBAL APPEND PROPERTY TW_CORE_TARGETS ${target})
endfunction()

# tw_gui_library(<target>)
# The widget layer: app/, views/, operations/ whole, and the gui/ subfolder of
# every other folder, with their .ui forms. Resources (.qrc) under resources/
# are compiled into an object library whose objects every user of the GUI
# library receives, so that ":/res/..." works in the program and in tests.
function(tw_gui_library target)
    set(dirs)
    foreach(d app views operations)
        list(APPEND dirs ${CMAKE_CURRENT_SOURCE_DIR}/${d})
    endforeach()
    foreach(d platform crypto vault security passwords update)
        list(APPEND dirs ${CMAKE_CURRENT_SOURCE_DIR}/${d}/gui)
    endforeach()
    set(srcs)
    foreach(d ${dirs})
        file(GLOB s CONFIGURE_DEPENDS ${d}/*.cpp ${d}/*.h ${d}/*.ui)
        list(APPEND srcs ${s})
    endforeach()
    list(FILTER srcs EXCLUDE REGEX "/app/main\\.cpp$")
    set(has_cpp FALSE)
    foreach(s ${srcs})
        if(s MATCHES "\\.cpp$")
            set(has_cpp TRUE)
        endif()
    endforeach()
    if(NOT has_cpp)
        return()
    endif()
    add_library(${target} STATIC ${srcs})
    # The generated ui_*.h headers are public too, so tests reach the forms' widgets.
    target_include_directories(${target} PUBLIC ${dirs} ${CMAKE_CURRENT_SOURCE_DIR}
                                                ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/include)
    set_target_properties(${target} PROPERTIES AUTOUIC_SEARCH_PATHS "${dirs}")
    get_property(core GLOBAL PROPERTY TW_CORE_TARGETS)
    target_link_libraries(${target} PUBLIC ${core} Qt5::Widgets Qt5::Gui Qt5::Network Qt5::Xml Qt5::Concurrent)

    file(GLOB qrcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/resources/*.qrc)
    tw_translations(qm_sources)
    if(qrcs OR qm_sources)
        add_library(tw_resources OBJECT ${qrcs} ${qm_sources})
        target_link_libraries(tw_resources PRIVATE Qt5::Core)
        target_sources(${target} INTERFACE $<TARGET_OBJECTS:tw_resources>)
        add_dependencies(${target} tw_resources)
    endif()
endfunction()

# tw_translations(<out_var>)
# Compiles resources/translations/*.ts into .qm catalogues and embeds them as
# ":/res/<name>.qm"; <out_var> receives the generated resource source.
function(tw_translations out_var)
    set(${out_var} "" PARENT_SCOPE)
    file(GLOB ts_files CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/resources/translations/*.ts)
    if(NOT ts_files)
        return()
    endif()
    set(qm_dir ${CMAKE_CURRENT_BINARY_DIR}/translations)
    set_source_files_properties(${ts_files} PROPERTIES OUTPUT_LOCATION ${qm_dir})
    qt5_add_translation(qm_files ${ts_files})
    set(qrc_text "<RCC>\n    <qresource prefix=\"/res\">\n")
    foreach(qm ${qm_files})
        get_filename_component(qm_name ${qm} NAME)
        string(APPEND qrc_text "        <file alias=\"${qm_name}\">${qm}</file>\n")
    endforeach()
    string(APPEND qrc_text "    </qresource>\n</RCC>\n")
    # Written at configure time, so the resource compiler's rule knows the
    # catalogues it depends on; rewritten only when the list changes.
    file(CONFIGURE OUTPUT ${qm_dir}/translations.qrc CONTENT "${qrc_text}")
    set_source_files_properties(${qm_dir}/translations.qrc PROPERTIES SKIP_AUTORCC ON)
    qt5_add_resources(rcc_sources ${qm_dir}/translations.qrc)
    set(${out_var} ${rcc_sources} PARENT_SCOPE)
endfunction()

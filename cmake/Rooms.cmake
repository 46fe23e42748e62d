# One library for each folder of src/.

# One precompiled header serves every target. Loading a larger one costs more than it saves.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "// Carries the precompiled header.\n")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
set_target_properties(precompiled PROPERTIES AUTOMOC OFF)
target_link_libraries(precompiled PRIVATE Qt6::Widgets)
target_precompile_headers(precompiled PRIVATE
    <QApplication> <QComboBox> <QDialog> <QDir> <QJsonArray> <QMainWindow> <QMenu> <QPointer> <QTimer> <QUrl>
    <functional> <memory>)

# A room's include path holds a link to that room alone, and a target inherits the paths of the rooms
# that it links. An include against the direction of the arrows is therefore not found.
function(add_room name)
    set(folder ${PROJECT_SOURCE_DIR}/src/${name})
    set(door ${PROJECT_BINARY_DIR}/rooms/${name})
    file(MAKE_DIRECTORY ${door})
    file(CREATE_LINK ${folder} ${door}/${name} SYMBOLIC)

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    # A module's files are linked to the module alone.
    list(FILTER sources EXCLUDE REGEX "/module/")
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${door})
    target_link_libraries(${name} ${ARGN})
    target_precompile_headers(${name} REUSE_FROM precompiled)

    # Otherwise moc overlooks a new header until one of the files that it knows changes.
    file(REMOVE ${PROJECT_BINARY_DIR}/${name}_autogen/timestamp)
endfunction()

# Modules are installed here, and the room looks for them there and beside the program.
file(RELATIVE_PATH module_folder_from_program ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR}/wayfarer)
set(module_folder ${CMAKE_INSTALL_LIBDIR}/wayfarer)

# A library that a room loads when it is first needed, so that start-up does not pay for the libraries that it
# links (after LINKS). It is built beside the program, and sees the headers of its room but links none of it.
function(add_module room name)
    cmake_parse_arguments(PARSE_ARGV 2 module "" "" "LINKS")
    add_library(${name} MODULE ${module_UNPARSED_ARGUMENTS})
    set_target_properties(${name} PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
    target_include_directories(${name} PRIVATE ${PROJECT_BINARY_DIR}/rooms/${room})
    target_link_libraries(${name} PRIVATE ${module_LINKS})
    target_precompile_headers(${name} REUSE_FROM precompiled)
    target_compile_definitions(${room} PRIVATE WAYFARER_MODULE_FOLDER="${module_folder_from_program}")
    add_dependencies(${room} ${name})
    set_property(GLOBAL APPEND PROPERTY wayfarer_modules ${name})
endfunction()

# For a program built elsewhere than the main one, such as the tests, which runs the rooms' code itself.
function(place_modules_beside target)
    get_property(modules GLOBAL PROPERTY wayfarer_modules)
    foreach(module ${modules})
        add_custom_command(TARGET ${target} POST_BUILD
            COMMAND ${CMAKE_COMMAND} -E create_symlink $<TARGET_FILE:${module}>
                $<TARGET_FILE_DIR:${target}>/$<TARGET_FILE_NAME:${module}> VERBATIM)
    endforeach()
endfunction()

# Makes every file below a folder readable as ":/<folder's name>/...".
function(add_resource_folder target folder)
    cmake_path(GET folder FILENAME name)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*)
    qt_add_resources(${target} ${name} PREFIX /${name} BASE ${PROJECT_SOURCE_DIR}/${folder} FILES ${files})
endfunction()

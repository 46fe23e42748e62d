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
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${door})
    target_link_libraries(${name} ${ARGN})
    target_precompile_headers(${name} REUSE_FROM precompiled)

    # Otherwise moc overlooks a new header until one of the files that it knows changes.
    file(REMOVE ${PROJECT_BINARY_DIR}/${name}_autogen/timestamp)
endfunction()

# Makes every file below a folder readable as ":/<folder's name>/...".
function(add_resource_folder target folder)
    cmake_path(GET folder FILENAME name)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*)
    qt_add_resources(${target} ${name} PREFIX /${name} BASE ${PROJECT_SOURCE_DIR}/${folder} FILES ${files})
endfunction()

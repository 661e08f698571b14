# How a source folder, the assets and an executable become targets.

# A library needs a source file, even one that is only there for its usage requirements.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")

# hearts_base: the libraries that everything uses, and the precompiled header that all share.
function(hearts_add_base)
  add_library(hearts_base STATIC ${PROJECT_BINARY_DIR}/empty.cpp)
  target_include_directories(hearts_base PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(hearts_base PUBLIC
    Qt6::Multimedia Qt6::Network Qt6::Quick Qt6::Sql Qt6::Svg nlohmann_json::nlohmann_json)
  target_precompile_headers(hearts_base PRIVATE
    <algorithm> <coroutine> <deque> <functional> <map> <memory> <optional> <random> <span> <variant>
    <QAbstractListModel> <QColor> <QDateTime> <QDir> <QEasingCurve> <QLocale> <QPointer>
    <QQmlEngine> <QQuickItem> <QtQml/qqmlprivate.h> <nlohmann/json.hpp>)
endfunction()

# hearts_assets: everything under assets/, as :/assets/. The bulky folders are compiled apart, so
# that a changed text does not rebuild them.
function(hearts_add_assets)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} assets/*)
  add_library(hearts_assets STATIC ${PROJECT_BINARY_DIR}/empty.cpp)
  target_link_libraries(hearts_assets PRIVATE Qt6::Core)
  foreach(folder Images sounds)
    set(bulky ${files})
    list(FILTER bulky INCLUDE REGEX "^assets/${folder}/")
    list(FILTER files EXCLUDE REGEX "^assets/${folder}/")
    qt_add_resources(hearts_assets assets_${folder} PREFIX / FILES ${bulky})
  endforeach()
  qt_add_resources(hearts_assets assets_texts PREFIX / FILES ${files})
endfunction()

# Runs moc on the target. moc only looks again when a file that it knows has changed, so the list of
# sources is made one of those files; otherwise a newly globbed header would be missed.
function(hearts_use_moc target)
  set_target_properties(${target} PROPERTIES AUTOMOC ON)
  get_target_property(sources ${target} SOURCES)
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/sources/${target}.cmake CONTENT "# ${sources}\n")
  include(${PROJECT_BINARY_DIR}/sources/${target}.cmake)
endfunction()

# Makes the QML files under `directory`, and the QML types of `target`, the module `uri`. The files
# are flattened, so a type's name is its file's name wherever it lies.
function(hearts_add_qml_module target uri directory)
  file(GLOB_RECURSE views CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${directory}/*.qml)
  foreach(view IN LISTS views)
    cmake_path(GET view FILENAME name)
    set_source_files_properties(${view} PROPERTIES QT_RESOURCE_ALIAS ${name})
    file(STRINGS ${view} singleton REGEX "^pragma Singleton")
    if(singleton)
      set_source_files_properties(${view} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
    endif()
  endforeach()

  # Type registration includes headers by their bare names.
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${directory}/*.h)
  foreach(header IN LISTS headers)
    cmake_path(GET header PARENT_PATH parent)
    target_compile_options(${target} PRIVATE "SHELL:-idirafter ${parent}")
  endforeach()

  hearts_use_moc(${target})
  set_target_properties(${target} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
  qt_add_qml_module(${target} URI ${uri} VERSION 1.0 RESOURCE_PREFIX / NO_LINT NO_IMPORT_SCAN
    DEPENDENCIES QtQuick QML_FILES ${views})
endfunction()

# hearts_<folder>: the library of src/<folder> and its QML module Hearts.<Folder>.
function(hearts_add_folder folder)
  set(target hearts_${folder})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${folder}/*.cpp src/${folder}/*.h)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  qt_add_library(${target} STATIC ${sources})
  target_precompile_headers(${target} REUSE_FROM hearts_base)

  list(FIND HEARTS_FOLDERS ${folder} position)
  list(SUBLIST HEARTS_FOLDERS 0 ${position} below)
  list(TRANSFORM below PREPEND hearts_)
  target_link_libraries(${target} PUBLIC hearts_base ${below})

  string(SUBSTRING ${folder} 0 1 initial)
  string(SUBSTRING ${folder} 1 -1 rest)
  string(TOUPPER ${initial} initial)
  hearts_add_qml_module(${target} Hearts.${initial}${rest} src/${folder})
endfunction()

# An executable with the assets and every folder up to and including UP_TO.
function(hearts_add_executable target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "UP_TO" "SOURCES;LIBRARIES")
  add_executable(${target} ${arg_SOURCES})
  target_link_libraries(${target} PRIVATE ${arg_LIBRARIES} hearts_assets)
  foreach(folder IN LISTS HEARTS_FOLDERS)
    target_link_libraries(${target} PRIVATE hearts_${folder} hearts_${folder}plugin)
    if(folder STREQUAL arg_UP_TO)
      break()
    endif()
  endforeach()
endfunction()

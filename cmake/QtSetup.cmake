find_package(Qt6 6.4 REQUIRED COMPONENTS Widgets Svg PrintSupport Test)
qt_standard_project_setup()

# Qt layer: widgets, dialogs, pictures, grid layer. Reads and changes the
# model only through the core's own operations.
add_library(kalven_ui STATIC)
target_link_libraries(kalven_ui PUBLIC kalven_core Qt6::Widgets Qt6::Svg Qt6::PrintSupport)
target_compile_definitions(kalven_ui PUBLIC QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII)
target_include_directories(kalven_ui PUBLIC ${PROJECT_SOURCE_DIR})

# Where fonts come from fontconfig, the program reads its configuration
# early on a thread of its own.
find_package(Fontconfig)
if(Fontconfig_FOUND)
    target_compile_definitions(kalven_ui PRIVATE KALVEN_HAVE_FONTCONFIG)
    target_link_libraries(kalven_ui PRIVATE Fontconfig::Fontconfig)
endif()

# Window figures: the table fill beside its floor, and two start-up probes (the
# program and a bare Qt program with the same forms) that quit after the
# first painted frame, for timing launches from outside.
add_executable(quellar_ui_bench bench/ui/bench_table_fill.cpp bench/ui/qt_bench_main.cpp)
target_link_libraries(quellar_ui_bench PRIVATE quellar_ui benchmark::benchmark quellar_options)
target_compile_definitions(quellar_ui_bench PRIVATE QUELLAR_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data")

add_executable(quellar_first_frame bench/startup/first_frame.h bench/startup/first_frame_quellar.cpp)
target_link_libraries(quellar_first_frame PRIVATE quellar_ui quellar_options)

add_executable(qt_floor_first_frame bench/startup/first_frame.h bench/startup/first_frame_floor.cpp)
target_link_libraries(qt_floor_first_frame PRIVATE quellar_forms quellar_options)

# Opening the worst help texts within the limit, from the click to the painted window.
add_executable(quellar_help_bench bench/ui/bench_help_open.cpp bench/ui/qt_bench_main.cpp)
target_link_libraries(quellar_help_bench PRIVATE quellar_ui benchmark::benchmark quellar_options)
target_compile_definitions(quellar_help_bench PRIVATE QUELLAR_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data")

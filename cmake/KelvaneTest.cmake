# In the sanitizer build (KELVANE_SANITIZERS) every test runs with options that turn any report
# into a failure: the first error ends the process with a non-zero status, leaks are looked for at
# exit, and only leaks inside libraries we do not own are let through (tests/support/lsan.supp).
set(kelvane_sanitizer_environment "")
if(KELVANE_SANITIZERS)
    set(kelvane_sanitizer_environment
        "ASAN_OPTIONS=halt_on_error=1:abort_on_error=0:detect_leaks=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1"
        "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1"
        "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/support/lsan.supp:print_suppressions=0")
endif()

# The two mains, compiled once for every test: a QGuiApplication, or a QApplication for tests of
# windows. Both end with TestSkips::skippedExitCode when a case skipped and none failed
# (tests/support/Skips.h), which CTest reports as skipped.
add_library(kelvane_test_main OBJECT ${PROJECT_SOURCE_DIR}/tests/support/test_main.cpp)
target_include_directories(kelvane_test_main PRIVATE ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(kelvane_test_main PRIVATE GTest::gtest Qt6::Gui)
add_library(kelvane_widgets_test_main OBJECT ${PROJECT_SOURCE_DIR}/tests/support/widgets_test_main.cpp)
target_include_directories(kelvane_widgets_test_main PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(kelvane_widgets_test_main PRIVATE GTest::gtest Qt6::Widgets)

# What every test may use besides its main: whether a secret's box is covered in a clean image
# (tests/support/CoverCheck.h).
add_library(kelvane_test_support STATIC ${PROJECT_SOURCE_DIR}/tests/support/CoverCheck.cpp
    ${PROJECT_SOURCE_DIR}/tests/support/CoverCheck.h ${PROJECT_SOURCE_DIR}/tests/support/Skips.h)
target_include_directories(kelvane_test_support PUBLIC ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(kelvane_test_support PUBLIC GTest::gtest Qt6::Gui)

# kelvane_add_test(NAME name SOURCES ... LIBS ... LABEL subsystem [LAUNCHER cmd...] [TIMEOUT s] [WIDGETS])
#
# One GoogleTest executable per call, registered with CTest under a label per subsystem so that
# `ctest -L detection` runs one subsystem. Tests that need an X server or a session bus name their
# launcher here (scripts/with-x, scripts/with-session-bus) instead of starting one themselves.
function(kelvane_add_test)
    cmake_parse_arguments(T "WIDGETS" "NAME;LABEL;TIMEOUT" "SOURCES;LIBS;LAUNCHER" ${ARGN})
    # Tests of windows need a QApplication (widgets); the others a QGuiApplication.
    if(T_WIDGETS)
        set(main kelvane_widgets_test_main)
    else()
        set(main kelvane_test_main)
    endif()
    add_executable(${T_NAME} ${T_SOURCES} $<TARGET_OBJECTS:${main}>)
    target_include_directories(${T_NAME} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} kelvane_test_support GTest::gtest GTest::gmock Qt6::Gui
        Qt6::Test)
    if(T_WIDGETS)
        target_link_libraries(${T_NAME} PRIVATE Qt6::Widgets)
    endif()
    target_compile_definitions(${T_NAME} PRIVATE
        KELVANE_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/data"
        KELVANE_BINARY_DIR="${CMAKE_BINARY_DIR}")
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 300)
    endif()
    add_test(NAME ${T_NAME} COMMAND ${T_LAUNCHER} $<TARGET_FILE:${T_NAME}>)
    # No test sees the desktop's own Wayland compositor (its clipboard would be the user's):
    # scripts/with-wayland names a private one to the tests that need one. Animations run in full
    # whatever the machine's desktop says about motion; tests of reduced motion switch it on.
    set_tests_properties(${T_NAME} PROPERTIES
        LABELS "${T_LABEL}"
        TIMEOUT ${T_TIMEOUT}
        SKIP_RETURN_CODE 77
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;KELVANE_REDUCE_MOTION=0;WAYLAND_DISPLAY=;OMP_THREAD_LIMIT=1;LC_ALL=C.UTF-8;${kelvane_sanitizer_environment}")
endfunction()

# Every `*_test.cpp` in the calling folder becomes a test of its own, linked with LIBS, plus the
# folder's support/*.cpp (WIDGETS: with a QApplication, for tests of windows). The file name says what the test needs around it:
#   *_x_test.cpp     a private Xvfb server (real X clipboard)
#   *_bus_test.cpp   a private D-Bus session bus
#   *_xbus_test.cpp  both
#   *_wayland_test.cpp  a private headless Wayland compositor (sway; real data-control clipboard)
function(kelvane_add_folder_tests)
    cmake_parse_arguments(F "WIDGETS" "LABEL" "LIBS" ${ARGN})
    set(widgets "")
    if(F_WIDGETS)
        set(widgets WIDGETS)
    endif()
    file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
    file(GLOB helpers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/support/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/support/*.h)
    foreach(src ${tests})
        get_filename_component(stem ${src} NAME_WE)
        set(launcher "")
        if(stem MATCHES "_xbus_test$")
            set(launcher ${PROJECT_SOURCE_DIR}/scripts/with-x ${PROJECT_SOURCE_DIR}/scripts/with-session-bus)
        elseif(stem MATCHES "_x_test$")
            set(launcher ${PROJECT_SOURCE_DIR}/scripts/with-x)
        elseif(stem MATCHES "_wayland_test$")
            set(launcher ${PROJECT_SOURCE_DIR}/scripts/with-wayland)
        elseif(stem MATCHES "_bus_test$")
            set(launcher ${PROJECT_SOURCE_DIR}/scripts/with-session-bus)
        endif()
        kelvane_add_test(NAME ${F_LABEL}_${stem} SOURCES ${src} ${helpers} LIBS ${F_LIBS}
            LABEL ${F_LABEL} LAUNCHER ${launcher} ${widgets})
    endforeach()
endfunction()

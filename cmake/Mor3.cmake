# Build helpers: one object library per source folder, one test binary per test folder.

set(MOR3_WARNINGS -Wall -Wextra)
set(MOR3_LIBS
  Qt6::Core Qt6::Gui Qt6::Widgets Qt6::PrintSupport Qt6::Network
  ${FBCLIENT_LIB} CURL::libcurl OpenSSL::SSL OpenSSL::Crypto pugixml::pugixml ${XLSXWRITER_LIB}
  ${CMAKE_DL_LIBS})
if(TARGET Qt6::Charts)
  list(APPEND MOR3_LIBS Qt6::Charts)
endif()

# The precompiled header is built once and reused by every object library.
add_library(mor3_pch OBJECT ${PROJECT_SOURCE_DIR}/cmake/pch.cpp)
target_compile_options(mor3_pch PRIVATE ${MOR3_WARNINGS})
target_include_directories(mor3_pch PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(mor3_pch PUBLIC ${MOR3_LIBS})
target_precompile_headers(mor3_pch PRIVATE ${PROJECT_SOURCE_DIR}/src/pch.h)

set_property(GLOBAL PROPERTY MOR3_FOLDERS "")

# mor3_folder(<target>): every .cpp under the current folder (subfolders included) goes into an object library.
function(mor3_folder target)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(NOT sources)
    set(sources ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${target} OBJECT ${sources})
  target_compile_options(${target} PRIVATE ${MOR3_WARNINGS})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC ${MOR3_LIBS})
  target_precompile_headers(${target} REUSE_FROM mor3_pch)
  set_property(GLOBAL APPEND PROPERTY MOR3_FOLDERS ${target})
endfunction()

# The test pch is separate: executables are compiled as PIE, not PIC.
add_library(mor3_test_pch OBJECT ${PROJECT_SOURCE_DIR}/cmake/pch.cpp)
set_target_properties(mor3_test_pch PROPERTIES POSITION_INDEPENDENT_CODE OFF)
target_include_directories(mor3_test_pch PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(mor3_test_pch PUBLIC ${MOR3_LIBS} GTest::gtest GTest::gmock)
target_precompile_headers(mor3_test_pch PRIVATE ${PROJECT_SOURCE_DIR}/tests/test_pch.h)

# mor3_test(<name>): one GoogleTest binary of every .cpp in the current test folder.
function(mor3_test name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${sources})
  set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
  target_compile_options(${name} PRIVATE ${MOR3_WARNINGS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE Mor3Ug70 mor3_testsupport GTest::gtest GTest::gmock ${MOR3_LIBS})
  target_precompile_headers(${name} REUSE_FROM mor3_test_pch)
  add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;MOR3_SOURCE_DIR=${PROJECT_SOURCE_DIR};MOR3_BUILD_DIR=${PROJECT_BINARY_DIR}"
    TIMEOUT 900)
endfunction()

# Build helpers: one object library per source folder, one test binary per test folder.

set(MOR3_WARNINGS -Wall -Wextra)
set(MOR3_LIBS
  Qt6::Core Qt6::Gui Qt6::Widgets Qt6::PrintSupport Qt6::Network Qt6::Charts
  ${FBCLIENT_LIB} CURL::libcurl OpenSSL::SSL OpenSSL::Crypto pugixml::pugixml ${XLSXWRITER_LIB} ${ZINT_LIB}
  ${CMAKE_DL_LIBS})

# The precompiled header is built once and reused by every object library.
add_library(mor3_pch OBJECT ${PROJECT_SOURCE_DIR}/cmake/pch.cpp)
target_compile_options(mor3_pch PRIVATE ${MOR3_WARNINGS})
target_include_directories(mor3_pch PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(mor3_pch PUBLIC ${MOR3_LIBS})
target_precompile_headers(mor3_pch PRIVATE ${PROJECT_SOURCE_DIR}/src/pch.h)

# The upper floors' own, unoptimised (MOR3_TEST_ANDAR_OTIMIZADO): GCC takes no header precompiled at another -O.
if(MOR3_TEST_BUILD)
  add_library(mor3_pch_o0 OBJECT ${PROJECT_SOURCE_DIR}/cmake/pch.cpp)
  target_compile_options(mor3_pch_o0 PRIVATE ${MOR3_WARNINGS} -O0)
  target_include_directories(mor3_pch_o0 PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(mor3_pch_o0 PUBLIC ${MOR3_LIBS})
  target_precompile_headers(mor3_pch_o0 PRIVATE ${PROJECT_SOURCE_DIR}/src/pch.h)
endif()

set_property(GLOBAL PROPERTY MOR3_FOLDERS "")

# Moc only for targets with a Q_OBJECT class, uic only for those with forms: both cost compile units.
function(mor3_qt_tools target)
  set(moc OFF)
  set(uic OFF)
  foreach(f IN LISTS ARGN)
    if(f MATCHES "\\.ui$")
      set(uic ON)
    elseif(f MATCHES "\\.(h|cpp)$")
      file(STRINGS ${f} hit REGEX "Q_OBJECT|Q_GADGET" LIMIT_COUNT 1)
      if(hit)
        set(moc ON)
      endif()
    endif()
  endforeach()
  set_target_properties(${target} PROPERTIES AUTOMOC ${moc} AUTOUIC ${uic})
endfunction()

# The floor table: the floor of every folder of src/ (cmake/andares.txt, one "floor folder [+]" per line).
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/cmake/andares.txt)
file(STRINGS ${PROJECT_SOURCE_DIR}/cmake/andares.txt mor3_andares_linhas)
foreach(linha IN LISTS mor3_andares_linhas)
  string(REGEX REPLACE "#.*" "" linha "${linha}")
  string(REGEX MATCHALL "[^ \t]+" campos "${linha}")
  list(LENGTH campos n)
  if(n LESS 2)
    continue()
  endif()
  list(GET campos 0 andar)
  list(GET campos 1 pasta)
  set_property(GLOBAL PROPERTY MOR3_ANDAR_${pasta} ${andar})
  set_property(GLOBAL APPEND PROPERTY MOR3_PASTAS ${pasta})
  if(n EQUAL 3)
    set_property(GLOBAL PROPERTY MOR3_PARTILHA_${pasta} ON)
  endif()
endforeach()

# mor3_folder(<target> [USES <folder>...]): every .cpp under the current folder (subfolders included) goes into
# an object library. USES names the folders of src/ its sources include ("platform" for the platform's
# folders), each on a lower floor of the table or, on a shared floor, on its own; the configuration stops on
# any other, and tests/core/camadas_test.cpp keeps the list equal to the includes.
function(mor3_folder target)
  cmake_parse_arguments(F "" "" "USES" ${ARGN})
  file(RELATIVE_PATH pasta ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
  get_property(andar GLOBAL PROPERTY MOR3_ANDAR_${pasta})
  if(andar STREQUAL "")
    message(FATAL_ERROR "src/${pasta} is not in the floor table cmake/andares.txt")
  endif()
  get_property(partilha GLOBAL PROPERTY MOR3_PARTILHA_${pasta})
  foreach(usada IN LISTS F_USES)
    if(usada STREQUAL "platform")
      set(andar_usada 0)
      set(partilha_usada ON)
    else()
      get_property(andar_usada GLOBAL PROPERTY MOR3_ANDAR_${usada})
      get_property(partilha_usada GLOBAL PROPERTY MOR3_PARTILHA_${usada})
    endif()
    if(andar_usada STREQUAL "")
      message(FATAL_ERROR "src/${pasta}: USES ${usada}, which is not in the floor table cmake/andares.txt")
    elseif(andar_usada GREATER andar OR (andar_usada EQUAL andar AND NOT (partilha AND partilha_usada)))
      message(FATAL_ERROR "src/${pasta} (floor ${andar}) USES ${usada} (floor ${andar_usada}): "
                          "a folder uses only lower floors (cmake/andares.txt)")
    endif()
  endforeach()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
       ${CMAKE_CURRENT_SOURCE_DIR}/*.ui)
  if(NOT sources)
    set(sources ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${target} OBJECT ${sources})
  mor3_qt_tools(${target} ${sources})
  target_compile_options(${target} PRIVATE ${MOR3_WARNINGS})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC ${MOR3_LIBS})
  if(MOR3_TEST_BUILD AND andar GREATER MOR3_TEST_ANDAR_OTIMIZADO)
    target_compile_options(${target} PRIVATE -O0)
    target_precompile_headers(${target} REUSE_FROM mor3_pch_o0)
  else()
    target_precompile_headers(${target} REUSE_FROM mor3_pch)
  endif()
  set_target_properties(${target} PROPERTIES MOR3_USES "${F_USES}")
  set_property(GLOBAL APPEND PROPERTY MOR3_FOLDERS ${target})
endfunction()

# The test pch is separate: executables are compiled as PIE, not PIC.
add_library(mor3_test_pch OBJECT ${PROJECT_SOURCE_DIR}/cmake/pch.cpp)
set_target_properties(mor3_test_pch PROPERTIES POSITION_INDEPENDENT_CODE OFF)
target_include_directories(mor3_test_pch PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(mor3_test_pch PUBLIC ${MOR3_LIBS} GTest::gtest GTest::gmock)
target_compile_options(mor3_test_pch PRIVATE ${MOR3_TEST_OPTIMIZE})
target_precompile_headers(mor3_test_pch PRIVATE ${PROJECT_SOURCE_DIR}/tests/test_pch.h)

# mor3_test(<name> [SHARDS n] [COST seconds] [MODELOS dialects...]): one GoogleTest binary of every .cpp in the
# current test folder, run by CTest as n entries that split its tests (GoogleTest sharding), so a long binary uses
# every core. Its entries start once the new-database templates of the dialects given (default 3) are built
# (tests/CMakeLists.txt). COST: an entry's run time where the size of the folder's sources misleads.
function(mor3_test name)
  cmake_parse_arguments(T "" "SHARDS;COST" "MODELOS" ${ARGN})
  if(NOT T_SHARDS)
    set(T_SHARDS 1)
  endif()
  if(NOT T_MODELOS)
    set(T_MODELOS 3)
  endif()
  set(fixtures "")
  foreach(d IN LISTS T_MODELOS)
    list(APPEND fixtures mor3_modelo_d${d})
  endforeach()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
       ${CMAKE_CURRENT_SOURCE_DIR}/*.ui)
  add_executable(${name} ${sources})
  mor3_qt_tools(${name} ${sources})
  set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
  # A batched test file is included by its batch, so GCC takes its anonymous fixtures for a header's.
  target_compile_options(${name} PRIVATE ${MOR3_WARNINGS} -Wno-subobject-linkage ${MOR3_TEST_OPTIMIZE})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE Mor3Ug70 mor3_testsupport GTest::gtest GTest::gmock ${MOR3_LIBS})
  target_precompile_headers(${name} REUSE_FROM mor3_test_pch)
  if(TARGET test_templates)
    add_dependencies(${name} test_templates)
  endif()
  set(env "QT_QPA_PLATFORM=offscreen;MOR3_SOURCE_DIR=${PROJECT_SOURCE_DIR};MOR3_BUILD_DIR=${PROJECT_BINARY_DIR}")
  # A first run (no timings of an earlier one) starts the bigger entries first, so that no long one is left for
  # the end while the other cores wait; the size of the folder's sources stands for its run time.
  set(bytes 0)
  foreach(f IN LISTS sources)
    file(SIZE ${f} size)
    math(EXPR bytes "${bytes} + ${size}")
  endforeach()
  math(EXPR cost "${bytes} / 10000 / ${T_SHARDS} + 1")
  if(T_COST)
    set(cost ${T_COST})
  endif()
  if(T_SHARDS EQUAL 1)
    add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 900 COST ${cost}
      FIXTURES_REQUIRED "${fixtures}")
  else()
    math(EXPR last "${T_SHARDS} - 1")
    foreach(i RANGE ${last})
      add_test(NAME ${name}/${i} COMMAND ${name} --gtest_brief=1)
      set_tests_properties(${name}/${i} PROPERTIES
        ENVIRONMENT "${env};GTEST_TOTAL_SHARDS=${T_SHARDS};GTEST_SHARD_INDEX=${i}" TIMEOUT 900 COST ${cost}
        FIXTURES_REQUIRED "${fixtures}")
    endforeach()
  endif()
endfunction()

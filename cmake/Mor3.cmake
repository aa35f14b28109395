# Build helpers: one object library per source folder, one test binary per test folder.

# Every target of the tree compiles with these. scripts/test (and so CI) turns them into errors, so that none comes
# back; a plain build (scripts/run, scripts/package) only prints them, as a newer compiler may find new ones.
option(MOR3_WERROR "Compiler warnings stop the build" OFF)
set(MOR3_WARNINGS -Wall -Wextra)
if(MOR3_WERROR)
  list(APPEND MOR3_WARNINGS -Werror)
endif()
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

# The upper floors' own, unoptimised (all but MOR3_TEST_OTIMIZADAS): GCC takes no header precompiled at another -O.
if(MOR3_TEST_BUILD)
  add_library(mor3_pch_o0 OBJECT ${PROJECT_SOURCE_DIR}/cmake/pch.cpp)
  target_compile_options(mor3_pch_o0 PRIVATE ${MOR3_WARNINGS} -O0)
  target_include_directories(mor3_pch_o0 PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(mor3_pch_o0 PUBLIC ${MOR3_LIBS})
  target_precompile_headers(mor3_pch_o0 PRIVATE ${PROJECT_SOURCE_DIR}/src/pch.h)
endif()

set_property(GLOBAL PROPERTY MOR3_FOLDERS "")

# Folders of src/ compiled as one batch, not in batches of eight: each batch parses the module's headers and emits
# the same Qt templates again (December 2026, five of these folders: 113 CPU seconds in batches of eight, 88 in one;
# 31 December 2026, every folder but schema: the library's objects 723 s in 106 units, about 560 s in 53).
# Only folders whose files share no name in their unnamed namespaces can be: one that gains such a clash leaves
# the list (or the name is made its file's own). schema stays out: as one batch a new database lacked tables (a
# helper of one file found a same-named one of another file first), and its batches of eight are cheap.
set(MOR3_PASTAS_INTEIRAS admin auxiliary auxwindows catalogue core finance fiscal followup invoicing messaging partners
    platform/db platform/net platform/os platform/report platform/siblings platform/ui platform/worker principal printing
    products prompts quotations reportcentres reports sales search shared treasury)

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

# mor3_folder(<target> [USES <folder>...]): every .cpp under the current folder (subfolders included) goes into
# an object library. USES names the folders of src/ (as paths from src/: "platform/db") whose files the folder's
# sources may include, with all those folders use in turn; mor3_floors() checks the graph once every folder is
# declared, and tests/core/camadas_test.cpp keeps each list the fewest folders that reach the includes.
function(mor3_folder target)
  cmake_parse_arguments(F "" "" "USES" ${ARGN})
  file(RELATIVE_PATH pasta ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
       ${CMAKE_CURRENT_SOURCE_DIR}/*.ui)
  if(NOT sources)
    set(sources ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${target} OBJECT ${sources})
  if(pasta IN_LIST MOR3_PASTAS_INTEIRAS)
    set_target_properties(${target} PROPERTIES UNITY_BUILD_BATCH_SIZE 0)
  endif()
  mor3_qt_tools(${target} ${sources})
  target_compile_options(${target} PRIVATE ${MOR3_WARNINGS})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC ${MOR3_LIBS})
  set_target_properties(${target} PROPERTIES MOR3_USES "${F_USES}")
  set_property(GLOBAL APPEND PROPERTY MOR3_PASTAS ${pasta})
  set_property(GLOBAL PROPERTY MOR3_USES_${pasta} "${F_USES}")
  set_property(GLOBAL PROPERTY MOR3_ALVO_${pasta} ${target})
endfunction()

# mor3_floors(): the floors the USES lines imply. A folder stands one floor above the highest folder it uses
# (one that uses none on floor 0), so folders that do not use each other may stand side by side. Stops on a
# used folder that is not declared and on a circle between folders. Sets MOR3_FOLDERS, the targets bottom to
# top (by floor, then by name), and gives each its optimisation in a test run's build (MOR3_TEST_OTIMIZADAS).
function(mor3_floors)
  get_property(pastas GLOBAL PROPERTY MOR3_PASTAS)
  list(SORT pastas)
  foreach(p IN LISTS pastas)
    get_property(usos GLOBAL PROPERTY MOR3_USES_${p})
    foreach(u IN LISTS usos)
      if(NOT u IN_LIST pastas)
        message(FATAL_ERROR "src/${p}: USES ${u}, which is not a folder of src/ declared by mor3_folder")
      endif()
    endforeach()
  endforeach()
  set(colocadas "")
  set(restantes ${pastas})
  set(andar 0)
  while(restantes)
    set(prontas "")
    foreach(p IN LISTS restantes)
      get_property(usos GLOBAL PROPERTY MOR3_USES_${p})
      set(pronta ON)
      foreach(u IN LISTS usos)
        if(NOT u IN_LIST colocadas)
          set(pronta OFF)
        endif()
      endforeach()
      if(pronta)
        list(APPEND prontas ${p})
      endif()
    endforeach()
    if(NOT prontas)
      string(REPLACE ";" " " resto "${restantes}")
      message(FATAL_ERROR "A circle between folders leaves ${resto} without a floor: each stands on the circle "
                          "or uses a folder that does (scripts/andares names the circle)")
    endif()
    foreach(p IN LISTS prontas)
      set_property(GLOBAL PROPERTY MOR3_ANDAR_${p} ${andar})
    endforeach()
    list(APPEND colocadas ${prontas})
    list(REMOVE_ITEM restantes ${prontas})
    math(EXPR andar "${andar} + 1")
  endwhile()
  # the folders kept at -O1 in a test run's build: those named and all they use
  set(otimizadas "")
  set(fila ${MOR3_TEST_OTIMIZADAS})
  while(fila)
    list(POP_FRONT fila p)
    if(NOT p IN_LIST otimizadas)
      list(APPEND otimizadas ${p})
      get_property(usos GLOBAL PROPERTY MOR3_USES_${p})
      list(APPEND fila ${usos})
    endif()
  endwhile()
  set(alvos "")
  foreach(p IN LISTS colocadas)
    get_property(alvo GLOBAL PROPERTY MOR3_ALVO_${p})
    list(APPEND alvos ${alvo})
    if(MOR3_TEST_BUILD AND NOT p IN_LIST otimizadas)
      target_compile_options(${alvo} PRIVATE -O0)
      target_precompile_headers(${alvo} REUSE_FROM mor3_pch_o0)
    else()
      target_precompile_headers(${alvo} REUSE_FROM mor3_pch)
    endif()
  endforeach()
  set_property(GLOBAL PROPERTY MOR3_FOLDERS ${alvos})
endfunction()

# The test pch is separate: executables are compiled as PIE, not PIC.
add_library(mor3_test_pch OBJECT ${PROJECT_SOURCE_DIR}/cmake/pch.cpp)
set_target_properties(mor3_test_pch PROPERTIES POSITION_INDEPENDENT_CODE OFF)
target_include_directories(mor3_test_pch PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(mor3_test_pch PUBLIC ${MOR3_LIBS} GTest::gtest GTest::gmock)
target_compile_options(mor3_test_pch PRIVATE ${MOR3_WARNINGS} -Wno-subobject-linkage ${MOR3_TEST_OPTIMIZE})
target_precompile_headers(mor3_test_pch PRIVATE ${PROJECT_SOURCE_DIR}/tests/test_pch.h)

# Test code is batched a folder at a time: beside the precompiled header, each batch parses the module's headers
# and instantiates and emits the same gtest and Qt templates again, which costs more than a test file's own code
# (December 2026, test_principal's 60 files: 81 CPU seconds in batches of 8, 45 in one). The names in the unnamed
# namespaces of a folder's files must so differ from file to file.
set(MOR3_TEST_BATCH 0 CACHE STRING "Sources per batch of a test binary and the test support (0: the whole folder)")

# An entry's measured run time (tests/Custos.cmake) when it has one, else the estimate given.
include(${PROJECT_SOURCE_DIR}/tests/Custos.cmake)
function(mor3_custo_medido entrada estimativa saida)
  list(FIND MOR3_CUSTOS_TESTES ${entrada} i)
  if(i GREATER -1)
    math(EXPR i "${i} + 1")
    list(GET MOR3_CUSTOS_TESTES ${i} estimativa)
  endif()
  set(${saida} ${estimativa} PARENT_SCOPE)
endfunction()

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
  set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE OFF UNITY_BUILD_BATCH_SIZE ${MOR3_TEST_BATCH})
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
    mor3_custo_medido(${name} ${cost} custo)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 900 COST ${custo}
      FIXTURES_REQUIRED "${fixtures}")
  else()
    math(EXPR last "${T_SHARDS} - 1")
    foreach(i RANGE ${last})
      add_test(NAME ${name}/${i} COMMAND ${name} --gtest_brief=1)
      mor3_custo_medido(${name}/${i} ${cost} custo)
      set_tests_properties(${name}/${i} PROPERTIES
        ENVIRONMENT "${env};GTEST_TOTAL_SHARDS=${T_SHARDS};GTEST_SHARD_INDEX=${i}" TIMEOUT 900 COST ${custo}
        FIXTURES_REQUIRED "${fixtures}")
    endforeach()
  endif()
endfunction()

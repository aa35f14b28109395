# Linker and compiler cache, each only when the machine has it.
find_program(MOR3_MOLD mold)
if(MOR3_MOLD)
  add_link_options(-fuse-ld=mold)
else()
  find_program(MOR3_LLD ld.lld)
  if(MOR3_LLD)
    add_link_options(-fuse-ld=lld)
  endif()
endif()

option(MOR3_CCACHE "Use ccache when present" ON)
find_program(MOR3_CCACHE_PROGRAM ccache)
if(MOR3_CCACHE AND MOR3_CCACHE_PROGRAM)
  # Paths below the clone are hashed relative to it, so another clone of the same commit on this
  # machine reuses the objects; the precompiled header needs the pch sloppiness.
  set(CMAKE_CXX_COMPILER_LAUNCHER
      ${CMAKE_COMMAND} -E env
      CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}
      CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      ${MOR3_CCACHE_PROGRAM})
  add_compile_options(-fpch-preprocess)
endif()

# GCC collects its garbage once its heap has grown past 512 MB instead of 128 MB: the large batches compile 5-8 %
# faster for about a tenth more memory (1.7 GB instead of 1.6 for the biggest folder of windows).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(--param=ggc-min-heapsize=524288)
endif()

# Line tables are enough for backtraces and cost a third less compile time than full debug information;
# -DMOR3_FULL_DEBUG_INFO=ON brings the variables back for a debugging session.
option(MOR3_FULL_DEBUG_INFO "Full debug information" OFF)
if(NOT MOR3_FULL_DEBUG_INFO)
  add_compile_options(-g1)
endif()
# Test binaries check behaviour, not speed (benchmarks do that): unoptimised, they compile a fifth faster than
# at -O1, and their run time is the library's and the database's. Their own code carries no debug information
# (a failure names its file and line by itself; the library keeps its line tables): a quarter less compile time.
set(MOR3_TEST_OPTIMIZE -O0)
if(NOT MOR3_FULL_DEBUG_INFO)
  list(APPEND MOR3_TEST_OPTIMIZE -g0)
endif()

# The test run's build (scripts/test, CI): the module library at -O1 compiles a third faster than at -O2 and the
# suite's run time is the database engine's. Benchmarks (scripts/bench) and a program built for use keep -O2.
option(MOR3_TEST_BUILD "Module library at -O1 (its upper floors at -O0) for a test run" OFF)
if(MOR3_TEST_BUILD)
  foreach(cfg RELWITHDEBINFO RELEASE)
    string(REPLACE "-O2" "-O1" CMAKE_CXX_FLAGS_${cfg} "${CMAKE_CXX_FLAGS_${cfg}}")
    string(REPLACE "-O3" "-O1" CMAKE_CXX_FLAGS_${cfg} "${CMAKE_CXX_FLAGS_${cfg}}")
  endforeach()
endif()
# A test run's build compiles the library's folders at -O0, with a precompiled header of their own, all but these
# and what they use (their USES, followed down): the upper folders' windows' generated set-up code is most of their
# compile time and little of a test's run time. The platform, core, shared, prompts and schema stay at -O1:
# unoptimised, the data sets' field look-ups and Qt's inline code run several times slower in every test, and the
# upgrade chain in the schema's. December 2026, 3 cores, CPU seconds: the library 1,168 at -O1, 783 all at -O0,
# 982 so; eleven of the slowest test entries 617, 807 and 579.
set(MOR3_TEST_OTIMIZADAS schema CACHE STRING "Folders of the module library kept at -O1, with all they use, in a test run's build")

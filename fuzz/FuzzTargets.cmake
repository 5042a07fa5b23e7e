# Included by the main build when TAVOK_FUZZ is on: builds the fuzz targets with clang in
# build/fuzz/ and runs each of them for 30 s as a test (label "fuzz").
include(ExternalProject)
find_program(TAVOK_FUZZ_CXX NAMES clang++ clang++-14 REQUIRED)

set(tavok_fuzz_dir ${CMAKE_BINARY_DIR}/fuzz)
ExternalProject_Add(tavok_fuzz
  SOURCE_DIR ${CMAKE_SOURCE_DIR}/fuzz
  BINARY_DIR ${tavok_fuzz_dir}
  CMAKE_ARGS -DCMAKE_CXX_COMPILER=${TAVOK_FUZZ_CXX} -DCMAKE_BUILD_TYPE=Debug -DTAVOK_WERROR=${TAVOK_WERROR}
  BUILD_ALWAYS ON
  INSTALL_COMMAND ""
)

# New inputs found by a run go into corpus/ (kept between runs); the fixture files seed it.
file(MAKE_DIRECTORY ${tavok_fuzz_dir}/corpus ${tavok_fuzz_dir}/artifacts)
add_test(NAME fuzz_statsfile
  COMMAND ${tavok_fuzz_dir}/fuzz_statsfile -max_total_time=30 -timeout=10 -rss_limit_mb=2048
          -artifact_prefix=${tavok_fuzz_dir}/artifacts/ ${tavok_fuzz_dir}/corpus ${CMAKE_SOURCE_DIR}/tests/fixtures)
set_tests_properties(fuzz_statsfile PROPERTIES LABELS fuzz TIMEOUT 180)

# The rich-text reader, seeded with the program's own texts.
file(MAKE_DIRECTORY ${tavok_fuzz_dir}/corpus-richtext)
add_test(NAME fuzz_richtext
  COMMAND ${tavok_fuzz_dir}/fuzz_richtext -max_total_time=30 -timeout=10 -rss_limit_mb=2048 -max_len=65536
          -artifact_prefix=${tavok_fuzz_dir}/artifacts/richtext- ${tavok_fuzz_dir}/corpus-richtext ${CMAKE_SOURCE_DIR}/texts)
set_tests_properties(fuzz_richtext PROPERTIES LABELS fuzz TIMEOUT 180)

# The readers of the program's installed files, each seeded with the fixtures of its kind:
# the picture lists, optionen.cfg, sprache.dat and the splash bitmap.
foreach(target IN ITEMS bml options language splash)
  set(seeds_bml pictures)
  set(seeds_options options)
  set(seeds_language language)
  set(seeds_splash splash)
  file(MAKE_DIRECTORY ${tavok_fuzz_dir}/corpus-${target})
  add_test(NAME fuzz_${target}
    COMMAND ${tavok_fuzz_dir}/fuzz_${target} -max_total_time=30 -timeout=10 -rss_limit_mb=2048 -max_len=65536
            -artifact_prefix=${tavok_fuzz_dir}/artifacts/${target}- ${tavok_fuzz_dir}/corpus-${target}
            ${CMAKE_SOURCE_DIR}/tests/fixtures/${seeds_${target}})
  set_tests_properties(fuzz_${target} PROPERTIES LABELS fuzz TIMEOUT 180)
endforeach()

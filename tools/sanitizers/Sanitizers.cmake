# Included by the main build when TAVOK_SANITIZE is on: everything compiled after this line is
# built with AddressSanitizer (with its leak check) and UndefinedBehaviorSanitizer. Undefined
# behaviour stops the program at its first report, so a finding fails the test that met it.
# Qt's and the standard library's own checks in their headers are on as well.
set(tavok_sanitizers -fsanitize=address,undefined -fno-sanitize-recover=undefined)
add_compile_options(${tavok_sanitizers} -fno-omit-frame-pointer)
add_compile_definitions(_GLIBCXX_ASSERTIONS)
add_link_options(${tavok_sanitizers})

# tavok_sanitizer_defaults(): called once every target exists; links the sanitizers' default
# settings (SanitizerDefaults.cpp) into each program of the build.
function(tavok_sanitizer_defaults)
  set(TAVOK_LSAN_SUPPRESSIONS ${CMAKE_SOURCE_DIR}/tools/sanitizers/lsan-suppressions.txt)
  set(source ${CMAKE_BINARY_DIR}/generated/SanitizerDefaults.cpp)
  configure_file(${CMAKE_SOURCE_DIR}/tools/sanitizers/SanitizerDefaults.cpp.in ${source} @ONLY)
  set(folders ${CMAKE_SOURCE_DIR})
  while(folders)
    list(POP_FRONT folders folder)
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(type STREQUAL "EXECUTABLE")
        target_sources(${target} PRIVATE ${source})
      endif()
    endforeach()
    get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    list(APPEND folders ${subfolders})
  endwhile()
endfunction()

# The fuzz targets, one per reader of outside files, each with a seed corpus made from the
# files the game ships (or, where it ships none, from tests/fuzz/seeds/<target>). ctest runs
# each for PENNYWICK_FUZZ_SECONDS on its corpus; new inputs it finds go to
# <build>/fuzz/<target>/corpus, never into the source tree.
enable_testing()
set(PENNYWICK_FUZZ_SECONDS 20 CACHE STRING "Seconds each fuzz target runs under ctest")

function(pennywick_fuzz_target name)
  add_executable(${name} ${CMAKE_SOURCE_DIR}/tests/fuzz/${name}.cpp)
  target_link_libraries(${name} PRIVATE pennywick_core)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/fuzz)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set(seeds ${CMAKE_BINARY_DIR}/fuzz/${name}/seeds)
  set(corpus ${CMAKE_BINARY_DIR}/fuzz/${name}/corpus)
  file(REMOVE_RECURSE ${seeds})
  file(MAKE_DIRECTORY ${seeds} ${corpus})
  foreach(pattern ${ARGN} tests/fuzz/seeds/${name}/*)
    file(GLOB files ${CMAKE_SOURCE_DIR}/${pattern})
    if(files)
      file(COPY ${files} DESTINATION ${seeds})
    endif()
  endforeach()
  add_test(NAME ${name}
           COMMAND ${name} -max_total_time=${PENNYWICK_FUZZ_SECONDS} -timeout=10
                   -rss_limit_mb=2048 -print_final_stats=1 ${corpus} ${seeds}
           WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  set_tests_properties(${name} PROPERTIES LABELS fuzz
                       TIMEOUT 600
                       ENVIRONMENT "ASAN_OPTIONS=alloc_dealloc_mismatch=0:detect_leaks=1;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
endfunction()

pennywick_fuzz_target(fuzz_text_readers assets/animations/data/* level_data/*)
pennywick_fuzz_target(fuzz_animation_file assets/animations/data/*)
pennywick_fuzz_target(fuzz_emitter_file assets/particles/*.Emitter)
pennywick_fuzz_target(fuzz_circular_emitter_file assets/particles/*.Circular)
pennywick_fuzz_target(fuzz_rectangular_emitter_file assets/particles/*.Rectangular)
pennywick_fuzz_target(fuzz_save_file)
pennywick_fuzz_target(fuzz_achievements_file Achievement_Template.txt)
pennywick_fuzz_target(fuzz_high_scores_file)
pennywick_fuzz_target(fuzz_user_dirs_file)
pennywick_fuzz_target(fuzz_image_file tests/fixtures/graphics/* assets/textures/plus.png
                      assets/textures/ThePixel.png assets/animations/letters/letters_7.png)
pennywick_fuzz_target(fuzz_level_file level_data/*.data)
pennywick_fuzz_target(fuzz_lights_file level_data/*.lights)

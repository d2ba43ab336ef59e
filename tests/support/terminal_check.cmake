# A model of a terminal fed with the bytes a program writes, for the encoder's tests, its
# fuzz target and the terminal-cost tool; and the terminals the frame encoder is checked on
# (their terminfo entries) with the check that draws screens for one and compares the
# model's cells with the meant ones. Without GoogleTest, so that the fuzz build (which has
# no tests) includes this file too.
if(TARGET horalis_encoder_check)
  return()
endif()
add_library(horalis_terminal_model STATIC ${CMAKE_CURRENT_LIST_DIR}/terminal_model.cpp)
target_include_directories(horalis_terminal_model PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
target_link_libraries(horalis_terminal_model PRIVATE horalis_common horalis_warnings)

add_library(horalis_encoder_check STATIC
  ${CMAKE_CURRENT_LIST_DIR}/terminal_profiles.cpp ${CMAKE_CURRENT_LIST_DIR}/encoder_check.cpp
  ${CMAKE_CURRENT_LIST_DIR}/screen_recipe.cpp)
target_link_libraries(horalis_encoder_check PUBLIC horalis_terminal_model
                      horalis_terminal_platform PRIVATE horalis_warnings)

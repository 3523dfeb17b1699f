# The API safety test runs its call sequences through the jwc interpreter in-process, and checks
# `jwc dump` of the result: compile the interpreter in (everything of jwc but its main).
if(TARGET api_safety_test)
  file(GLOB JWC_INTERPRETER CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/jwc/*.cpp)
  list(FILTER JWC_INTERPRETER EXCLUDE REGEX "/main\\.cpp$")
  target_sources(api_safety_test PRIVATE ${JWC_INTERPRETER})
  target_include_directories(api_safety_test PRIVATE ${PROJECT_SOURCE_DIR}/tools/jwc)
endif()

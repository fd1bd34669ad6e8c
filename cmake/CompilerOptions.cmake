# Results must match hand calculations to the last digit: no fused
# multiply-add contraction, no fast-math reassociation.
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    add_compile_options(-Wall -Wextra -Wpedantic -ffp-contract=off -fno-fast-math)
elseif(MSVC)
    add_compile_options(/W4 /fp:precise /utf-8)
endif()

if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
    set(CMAKE_BUILD_TYPE Release CACHE STRING "Build type" FORCE)
endif()

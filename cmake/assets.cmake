# The `assets` target leaves the baked pictures, fonts and sounds beside the programs.

set(PALMORA_PREBAKED_ASSETS "" CACHE PATH "Use this folder of baked assets instead of baking")
set(PALMORA_ASSETS_DIR ${CMAKE_BINARY_DIR}/assets)

if(PALMORA_PREBAKED_ASSETS)
  file(CREATE_LINK ${PALMORA_PREBAKED_ASSETS} ${PALMORA_ASSETS_DIR} SYMBOLIC)
  add_custom_target(assets)
  return()
endif()

# Never bake into another build's folder through a link left by an earlier configuration.
if(IS_SYMLINK ${PALMORA_ASSETS_DIR})
  file(REMOVE ${PALMORA_ASSETS_DIR})
endif()

# The bakers know what is up to date, so every build runs them.
add_custom_target(assets ALL)
foreach(kind art sound)
  add_custom_target(baked-${kind}
    COMMAND palmora-bake-${kind} --${kind} ${kind} --out ${PALMORA_ASSETS_DIR}
            --cache ${CMAKE_BINARY_DIR}/bake-cache/${kind}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Baking the ${kind}"
    VERBATIM)
  add_dependencies(assets baked-${kind})
endforeach()

add_custom_target(contact-sheets
  COMMAND palmora-bake-art --art art --out ${PALMORA_ASSETS_DIR} --cache ${CMAKE_BINARY_DIR}/bake-cache/art
          --contact-sheets ${CMAKE_BINARY_DIR}/contact-sheets
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  VERBATIM)
add_dependencies(contact-sheets baked-art)

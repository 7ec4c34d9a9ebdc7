# Installs the build into a fresh prefix and plays the installed game headless from a directory that
# holds no content, as a packaged game is started. A run that falls back to the build tree's content
# would pass just as well, so a second run takes one scene file out of the installed content and must
# then fail: the installed game reads its own copy and nothing else.
#   cmake -DBUILD_DIR=DIR -DWORK_DIR=DIR -P installed_game.cmake
foreach(variable BUILD_DIR WORK_DIR)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "installed_game.cmake needs -D${variable}=...")
  endif()
endforeach()

set(prefix ${WORK_DIR}/prefix)
set(elsewhere ${WORK_DIR}/elsewhere)
set(content ${prefix}/share/solitaire/res)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${elsewhere})

execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
  RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${result}):\n${errors}")
endif()

# The programs, a committed scene and a generated picture, and not the generator's stamp.
foreach(file bin/solitaire bin/levelcheck bin/levelfile bin/contentgen
             share/solitaire/res/layer_loading.csb share/solitaire/res/card/face_1.png)
  if(NOT EXISTS ${prefix}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
if(EXISTS ${content}/.contentgen.stamp)
  message(FATAL_ERROR "the content generator's stamp was installed")
endif()

file(WRITE ${elsewhere}/start.txt "start\ndump\n")
# Plays start.txt with the installed game in a fresh profile; sets `output` and `exit_code`.
function(play_installed_game profile)
  execute_process(COMMAND ${prefix}/bin/solitaire --headless --profile ${WORK_DIR}/${profile} --script start.txt
    WORKING_DIRECTORY ${elsewhere}
    RESULT_VARIABLE result OUTPUT_VARIABLE printed ERROR_VARIABLE errors)
  set(output "${printed}${errors}" PARENT_SCOPE)
  set(exit_code ${result} PARENT_SCOPE)
endfunction()

play_installed_game(profile)
if(NOT exit_code EQUAL 0 OR NOT output MATCHES "\"type\":\"map\",\"currentLevel\":1,")
  message(FATAL_ERROR "the installed game did not reach the level map (exit ${exit_code}):\n${output}")
endif()

file(RENAME ${content}/layer_loading.csb ${WORK_DIR}/layer_loading.csb)
play_installed_game(profile_without_loading_scene)
if(exit_code EQUAL 0 OR NOT output MATCHES "layer_loading.csb: file not found")
  message(FATAL_ERROR "without its installed loading scene the game still started (exit ${exit_code}): "
    "it reads content from elsewhere:\n${output}")
endif()

file(REMOVE_RECURSE ${WORK_DIR})

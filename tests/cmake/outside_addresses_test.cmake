# The configure check of the outside addresses (cmake/outside_addresses.cmake), run alone in
# script mode: the defaults and good addresses pass, and each bad one stops it with a message
# naming the setting. Run by ctest as outside_addresses_check:
#   cmake -DCHECK=cmake/outside_addresses.cmake -P tests/cmake/outside_addresses_test.cmake
if(NOT CHECK)
  message(FATAL_ERROR "give -DCHECK=<path of cmake/outside_addresses.cmake>")
endif()

set(failures 0)
# expect: ok or bad; var: the setting given (none: the defaults); value: its value.
function(try expect var value)
  set(args)
  if(var)
    list(APPEND args "-D${var}=${value}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} ${args} -P ${CHECK}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(expect STREQUAL "ok" AND NOT rc EQUAL 0)
    message(SEND_ERROR "${var}='${value}' was refused:\n${err}")
    math(EXPR failures "${failures} + 1")
  elseif(expect STREQUAL "bad" AND (rc EQUAL 0 OR NOT err MATCHES "${var} = "))
    message(SEND_ERROR "${var}='${value}' was taken (exit ${rc}):\n${err}")
    math(EXPR failures "${failures} + 1")
  endif()
  set(failures ${failures} PARENT_SCOPE)
endfunction()

try(ok "" "")
try(ok VELMORIX_STORE_URL_ANDROID "market://search?q=pub:Velmorix%20Games")
try(ok VELMORIX_STORE_URL_ANDROID "market://search?q=pub:Acme")
# Android: market://search?q=pub: and then a publisher name, nothing else.
try(bad VELMORIX_STORE_URL_ANDROID "market://")
try(bad VELMORIX_STORE_URL_ANDROID "market://details?id=com.example.game")
try(bad VELMORIX_STORE_URL_ANDROID "market://search?q=Velmorix")
try(bad VELMORIX_STORE_URL_ANDROID "market://search?q=pub:")
try(bad VELMORIX_STORE_URL_ANDROID "market://search?q=pub:Acme&c=apps")
try(bad VELMORIX_STORE_URL_ANDROID "market://search?q=pub:Acme#top")
try(bad VELMORIX_STORE_URL_ANDROID "market://search?q=pub:Acme Games")
try(bad VELMORIX_STORE_URL_ANDROID "https://play.example/store/search?q=pub:Acme")
# The others, held as before.
try(bad VELMORIX_STORE_URL_AMAZON "amzn://apps/other?s=Acme")
try(bad VELMORIX_STORE_URL_AMAZON "amzn://apps/android?s=")
try(ok VELMORIX_STORE_URL_AMAZON "amzn://apps/android?s=Acme")
try(bad VELMORIX_STORE_URL_IOS "https://apps.example/")
try(bad VELMORIX_LINK1_URL "http://velmorix.example/")
try(bad VELMORIX_PRIVACY_URL "https://velmorix.example/privacy.html")

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} address case(s) went wrong")
endif()
message(STATUS "every address case went as expected")

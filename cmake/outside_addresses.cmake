# The outside addresses the game opens: the maker's page in each platform's store, the maker's
# three links and the privacy statement. They are fixed here, at build time, and nowhere else;
# an address not of its own form stops the configure. Included by the top CMakeLists.txt;
# tests/cmake/outside_addresses_test.cmake runs it alone (cmake -D... -P) with bad values.
set(VELMORIX_STORE_URL_ANDROID "market://search?q=pub:Velmorix%20Games" CACHE STRING "Store page on Android (market://search?q=pub: and the publisher name)")
set(VELMORIX_STORE_URL_AMAZON "amzn://apps/android?s=Velmorix%20Games" CACHE STRING "Store page on Amazon (amzn:// scheme)")
set(VELMORIX_STORE_URL_IOS "itms-apps://apps.apple.com/developer/velmorix-games/id0000000000" CACHE STRING "Store page on iOS (itms-apps:// scheme)")
set(VELMORIX_LINK1_URL "https://velmorix.example/" CACHE STRING "The maker's web site")
set(VELMORIX_LINK2_URL "https://photos.velmorix.example/velmorix" CACHE STRING "The maker's photo profile")
set(VELMORIX_LINK3_URL "https://social.velmorix.example/velmorix" CACHE STRING "The maker's social profile")
set(VELMORIX_PRIVACY_URL "https://velmorix.example/privacy_velmorix.html" CACHE STRING "The privacy statement")
foreach(pair "VELMORIX_STORE_URL_ANDROID;market://search\\?q=pub:" "VELMORIX_STORE_URL_AMAZON;amzn://apps/android\\?s="
             "VELMORIX_STORE_URL_IOS;itms-apps://" "VELMORIX_LINK1_URL;https://" "VELMORIX_LINK2_URL;https://"
             "VELMORIX_LINK3_URL;https://" "VELMORIX_PRIVACY_URL;https://[^/]+/(.*/)?privacy_velmorix\\.html")
  list(GET pair 0 var)
  list(GET pair 1 scheme)
  # An address is plain URL characters in its own scheme, so it goes into the C++ string as is.
  if(NOT "${${var}}" MATCHES "^${scheme}[A-Za-z0-9._~:/?#@!$&'()*+,;=%-]*$")
    message(FATAL_ERROR "${var} = '${${var}}' is not an address of the form ${scheme}...")
  endif()
endforeach()
# The two store searches for the publisher (Google Play's, Amazon's): the rest of the address is
# the publisher name, not empty, with no second parameter (&) or fragment (#) after it.
foreach(pair "VELMORIX_STORE_URL_ANDROID;market://search?q=pub:" "VELMORIX_STORE_URL_AMAZON;amzn://apps/android?s=")
  list(GET pair 0 var)
  list(GET pair 1 prefix)
  string(REPLACE "?" "\\?" pattern "${prefix}")
  if(NOT "${${var}}" MATCHES "^${pattern}[^&#]+$")
    message(FATAL_ERROR "${var} = '${${var}}' is not ${prefix} followed by a publisher name")
  endif()
endforeach()

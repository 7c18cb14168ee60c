# The edition, the store flavour, and the links and ad units that go with them.
option(ARMAVOX_AD_VERSION "The ad-supported edition" ON)
set(ARMAVOX_SYSTEM_VERSION 2 CACHE STRING
    "Store flavour: 1 Apple App Store, 2 Google Play, 3 Amazon Appstore, 4 Barnes & Noble NOOK, 5 Samsung Apps")
if(NOT ARMAVOX_SYSTEM_VERSION MATCHES "^[1-5]$")
    message(FATAL_ERROR "ARMAVOX_SYSTEM_VERSION must be 1 to 5, not '${ARMAVOX_SYSTEM_VERSION}'")
endif()

foreach(link FACEBOOK_LINK TWITTER_LINK PARTNER_STORE_LINK)
    set(ARMAVOX_${link} "" CACHE STRING "A link for every flavour")
endforeach()

foreach(link RATE_LINK OSTRA_LINK PELTA_LINK)
    foreach(flavour RANGE 1 5)
        set(ARMAVOX_${link}_${flavour} "" CACHE STRING "A store page for flavour ${flavour}")
    endforeach()
    set(${link} "${ARMAVOX_${link}_${ARMAVOX_SYSTEM_VERSION}}")
endforeach()

foreach(ad BANNER_AD INTERSTITIAL_AD)
    set(ARMAVOX_${ad}_IOS "" CACHE STRING "An iOS ad unit for every flavour")
    set(ARMAVOX_${ad}_ANDROID "" CACHE STRING "An Android ad unit for flavours 1 and 2")
    set(ARMAVOX_${ad}_AMAZON "" CACHE STRING "An Android ad unit for flavour 3")
    if(ARMAVOX_SYSTEM_VERSION LESS 3)
        set(${ad}_ANDROID "${ARMAVOX_${ad}_ANDROID}")
    elseif(ARMAVOX_SYSTEM_VERSION EQUAL 3)
        set(${ad}_ANDROID "${ARMAVOX_${ad}_AMAZON}")
    endif()
endforeach()

set(ARMAVOX_BUILD_SETTINGS ${PROJECT_BINARY_DIR}/generated/BuildSettings.cpp)
configure_file(${PROJECT_SOURCE_DIR}/src/shell/BuildSettings.cpp.in ${ARMAVOX_BUILD_SETTINGS} @ONLY)

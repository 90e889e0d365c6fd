# What differs from one published build to the next; override any of it with -D. The defaults are
# placeholders of the right form, and their links use the reserved example domains.

option(PALMORA_SHOW_ADS "Ask for interstitial ads on iOS and Android" ON)

macro(setting name value description)
  set(PALMORA_${name} "${value}" CACHE STRING "${description}")
endmacro()

setting(PACKAGE_ID "com.example.palmora" "The Android package id")

setting(MAKER_URL "https://zorbelt.example.com" "The maker's web site")
setting(MAKER_SOCIAL_URL "https://social.example.com/zorbelt" "The maker's page on the social network")
setting(MAKER_MICROBLOG_URL "https://posts.example.com/zorbelt" "The maker's microblog")
setting(ENGINE_URL "https://vexo.example.org" "The engine's web site")
setting(RATE_URL_IOS "https://ios.example.com/palmora/rate" "The rating page on iOS")
setting(RATE_URL_ANDROID "https://play.example.com/palmora/rate" "The rating page on Android")
setting(RATE_URL_AMAZON "https://store.example.com/palmora/rate" "The rating page of the Amazon build")
setting(STORE_URL_IOS "https://ios.example.com/palmora" "The store page on iOS")
setting(STORE_URL_ANDROID "https://play.example.com/palmora" "The store page on Android")
setting(STORE_URL_AMAZON "https://store.example.com/zorbelt" "The store listing of the Amazon build")

setting(ANALYTICS_APP_KEY "00000000000000000000000000000000" "32 hexadecimal digits")
setting(ANALYTICS_PRIVATE_KEY "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA=" "44 characters of Base64")

setting(ADS_ID_IOS "000000000000000000000001" "24 hexadecimal digits")
setting(ADS_ID_ANDROID "000000000000000000000002" "24 hexadecimal digits")
setting(ADS_ID_AMAZON "000000000000000000000003" "24 hexadecimal digits")
setting(ADS_SIGNATURE_IOS "0000000000000000000000000000000000000001" "40 hexadecimal digits")
setting(ADS_SIGNATURE_ANDROID "0000000000000000000000000000000000000002" "40 hexadecimal digits")
setting(ADS_SIGNATURE_AMAZON "0000000000000000000000000000000000000003" "40 hexadecimal digits")

setting(SOCIAL_APP_ID "000000000000000" "15 decimal digits")
setting(SOCIAL_APP_SECRET "xxxxxxx" "Seven characters")
setting(ICON_URL "https://zorbelt.example.com/palmora/icon.png" "The picture of a post")
setting(FAN_PAGE_ID "100000000000001" "The game's fan page in the network's own app")
setting(FAN_PAGE_URL "https://social.example.com/pages/palmora/100000000000001" "The game's fan page")
setting(FAN_PAGE_TEXT "social.example.com/pages/palmora..." "How the credits show the fan page")
setting(MAKER_FAN_PAGE_ID "100000000000002" "The maker's fan page in the network's own app")

if(PALMORA_SHOW_ADS)
  set(PALMORA_SHOW_ADS_VALUE true)
else()
  set(PALMORA_SHOW_ADS_VALUE false)
endif()

set(SPELLBOUGH_CIPHER_KEY "Sp3llb0ughGr0wsFr0mW0rdsY0uF1nd7" CACHE STRING
    "32 letters and digits that encipher saved games. Saves made with another key cannot be read.")
set(SPELLBOUGH_DICTIONARY_KEY "" CACHE STRING
    "The definition service's access key, as Base64. Empty uses the offline dictionary.")

string(LENGTH "${SPELLBOUGH_CIPHER_KEY}" length)
if(NOT length EQUAL 32 OR NOT SPELLBOUGH_CIPHER_KEY MATCHES "^[A-Za-z0-9]+$")
  message(FATAL_ERROR "SPELLBOUGH_CIPHER_KEY must be 32 letters and digits")
endif()

string(LENGTH "${SPELLBOUGH_DICTIONARY_KEY}" length)
math(EXPR remainder "${length} % 4")
if(remainder OR NOT "${SPELLBOUGH_DICTIONARY_KEY}" MATCHES "^[A-Za-z0-9+/]*=?=?$")
  message(FATAL_ERROR "SPELLBOUGH_DICTIONARY_KEY must be Base64")
endif()

# A source file rather than definitions, which would show the keys in every compiler command.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/BuildSettings.cpp @ONLY CONTENT [[
#include "core/BuildSettings.h"

const char* const spellbough::buildSettings::cipherKey = "@SPELLBOUGH_CIPHER_KEY@";
const char* const spellbough::buildSettings::dictionaryKeyBase64 = "@SPELLBOUGH_DICTIONARY_KEY@";
]])
target_sources(core PRIVATE ${PROJECT_BINARY_DIR}/BuildSettings.cpp)

#pragma once
// Control, message and page members of the state block.
#include <cstdio>
#include <string>

namespace miralt::detail {

struct CoreState {
  int level = 0;            // 0 not initialised, 1 page, 2 axis system, 3 3-D axis system
  int firstUse = 0;         // 1 once the first level check gave the first-use values
  int deviceCode = 0;       // output kind chosen by METAFL; 0 none
  std::string formatKeyword;  // METAFL keyword, upper case
  int screenMode = 0;       // 0 erase, 1 no erase, 2 reversed, 4 automatic
  int effectiveScreenMode = 0;

  // Messages
  int messageUnit = 0;      // 6 console, 17 error file, 0 none
  int warningsOn = 0;
  int warningCount = 0;
  std::string routineName;  // name given to the last level check
  std::string messageBuffer;  // text of the current warning
  int protocolSwitch = 0;   // 1 protocol at MIRFIN, 2 protocol in the error file
  int errorFileOpen = 0;
  int errorFileMode = 0;    // 0, 1 new error file; 2 append
  int errorDeviceSwitch = 0;
  std::string errorFileName;
  std::FILE* errorFile = nullptr;

  // Plot-file naming
  int fileMode = 0;         // existing file: 0 new version, 1 delete, 2 stop with warning 169
  int versionDigits = 0;
  int versionSeparatorStyle = 0;  // 0 "_", 1 "-", 2 none
  int versionLeadingZeros = 0;
  std::FILE* supportFile = nullptr;  // unit 16: support file opened by SOPNFL
};

struct PageState {
  float width = 0.f, height = 0.f;  // page size in plot coordinates
  float scale = 0.f;                // page scale factor
  int nxp = 0, nyp = 0;             // page extent
  std::string format;               // page-format keyword
  int lowerLeftOrigin = 0;
  int internalCall = 0;             // suppresses the lower-left mirroring inside CURVE
  int pageFit = 0;
  int rotated = 0;
  float originShiftX = 0.f, originShiftY = 0.f;  // page-origin shift
  float degToRad = 0.f;

  // Window geometry: mode 0 default, 1 position and size given, other values size only
  int windowMode = 0;
  int windowX = 0, windowY = 0, windowWidth = 0, windowHeight = 0;
  int givenWindowX = 0, givenWindowY = 0, givenWindowWidth = 0, givenWindowHeight = 0;
};

}  // namespace miralt::detail

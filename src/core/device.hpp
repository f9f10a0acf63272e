// What kind of build and device this is, and its graphics quality levels.
#pragma once

#include <span>
#include <string>

#include "engine/statics.hpp"

namespace velzar::GUtils {

bool isWebPlayer();
/// A desktop application.
bool isStandAlone();
bool isEditor();
bool isWindows();
bool isOSX();
bool isIOS();
bool isLinux();
bool isAndroid();
bool isWii();
bool is64bits();

struct DeviceState {
    bool emulateTouchDevice = false;
    bool touchScreenDetected = false;  ///< Set for good by the input layer at the first touch.
};

bool isTouchDevice();
/// Driven by a remote, a pad or keys: every device until its first touch.
bool isTvDevice();

int qlget();
/// Returns `qualityLevel`. `complete` asks for the expensive changes too, of which this engine has none.
int qlset(int qualityLevel, bool complete);
/// Records and logs the quality levels from the lowest up, at most `max` and as many as fit. Returns their number.
int qlenum(int max, std::span<int> levelids, std::span<std::string> levelnames);

}  // namespace velzar::GUtils

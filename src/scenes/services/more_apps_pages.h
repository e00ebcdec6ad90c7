#pragma once

#include "platform/platform.h"

namespace quillby {

class MoreApp;
class MoreAppsHandler;

// Each page wires `opener`, and shows it only while there is something to list.

/// "MoreAppsPage", with the apps that the server lists.
MoreAppsHandler& buildMoreAppsPage(Object& root, Button& opener);
/// "ShippedAppsPage", with the apps whose pictures are in Assets/Resources/MoreApps.
MoreApp& buildShippedAppsPage(Object& root, Button& opener);

}  // namespace quillby

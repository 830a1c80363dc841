#pragma once

// Makes the user's languages, in the order of preference, the system locale's (QLocale's
// uiLanguages) where Qt's platform does not take them from where the user sets them: a browser
// tells its pages (navigator.languages), and there they are handed to Qt as a desktop's would be
// (UserLanguages_wasm.cpp). Qt reads a desktop's own from the environment, and elsewhere nothing is
// done (UserLanguages_plain.cpp). Call before the application object is made.
void TakeUserLanguages();

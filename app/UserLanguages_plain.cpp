#include "UserLanguages.h"

// Qt reads the desktop's languages from the environment by itself (LANGUAGE, LC_ALL and the rest).
void TakeUserLanguages() {}

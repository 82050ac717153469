#pragma once
// The program speaks Japanese only, so Qt's own texts (file, print and font dialogs, the buttons of
// message boxes) are loaded in Japanese whatever the user's locale.

// Installs Qt's Japanese translations into the running application once; false when the
// translation files are not installed (Qt then keeps its English texts).
bool InstallQtJapaneseTranslations();

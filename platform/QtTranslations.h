// Qt's own texts in the user's language: the edit fields' context menu, the
// error box's button and whatever else Qt itself supplies. The program's own
// texts are not translated.
#pragma once

namespace platform {

// Loads Qt's translation (qtbase_*.qm from Qt's translations folder) for the
// user's languages, once per application; where there is none for them, Qt
// keeps its English texts. The window stays laid out left to right whatever
// the language (unless -reverse asks otherwise): the translation of a
// right-to-left language would otherwise mirror it.
void LoadQtTranslations();

}  // namespace platform

#pragma once

class QCoreApplication;

namespace toolkit {

// Every text the programs show is German; Qt's own texts (file dialogs,
// standard buttons) follow when its German translations are installed.
// Without them Qt's English texts stay, and nothing else changes.
void useGermanQtTexts(QCoreApplication &app);

} // namespace toolkit

// The pages the program carries inside itself (help and purchase): each is
// written into a file and that file is shown in the browser window.
#pragma once

#include <string>

struct EmbeddedPage {
    const char* resourceName;  // of type "HTML"
    const char* fileName;      // the file it is written to
    bool showToolbar;
};

inline constexpr EmbeddedPage HelpPage{"sugo", "sugo1.htm", false};
inline constexpr EmbeddedPage PurchasePage{"vasarlas", "vasarlas1.htm", true};

// Where a page file goes, by the rule of ChoosePagePlace, asked of the real
// file system for this copy of the program.
std::string PageFilePath(const std::string& fileName);

// Writes the page's bytes, exactly, over its file and shows the file modally
// in the browser window; when the file cannot be written, the page is shown
// from the program's own copy (a "qrc:" address). A page the program does not
// carry does nothing.
void ShowEmbeddedPage(const EmbeddedPage& page);

// The help window on the page offers the page for teachers and parents
// (TeachersPage.js): how to put the game on a home screen, that it plays
// offline, and a link maker. The help page itself stays as it is: the key
// stands in a strip under it.
#pragma once

class TfrmBongesz;

namespace platform {

// Readies the browser window before it opens: with the help page, a key of at
// least 44 CSS pixels under the page that closes the window and opens the
// page for teachers and parents; with any other page, none.
void OfferTeachersPage(TfrmBongesz& window);

}  // namespace platform

// Where this copy of the program finds its pages, its sample and its settings: the same
// answer from the window and from the tool, for a user looking for Sat.ini and for checking
// an installed tree.
#pragma once

#include <QString>

// The help page and the links page of the interface's language, by name.
QString HelpPageName();
QString LinksPageName();

// The lines of --paths: the help page, the links page, the sample and Sat.ini.
QString ProgramPathsText();

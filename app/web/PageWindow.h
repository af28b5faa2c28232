// The main window drawn on the page from the control table.
#pragma once

// Titles the page, draws the window and creates every control of the table in creation order,
// with the texts, positions and sizes of the table.
void createPageWindow();

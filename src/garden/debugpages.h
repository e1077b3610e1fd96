// The garden debug pages.
#pragma once

// Empties the page list and registers the garden's pages.
void al_initdebugpages();

/* A DLL of the other architecture than the tree's, built by the other
   compiler: what a user gets who puts the wrong gameport.dll beside the panel. */
int autre_architecture(void) { return 1; }

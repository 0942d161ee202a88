/* A DLL of the other architecture than the tree's, built by the other
   compiler: what a user gets who puts the wrong gameport.dll beside a front end. */
int autre_architecture(void) { return 1; }

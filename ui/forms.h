#pragma once

class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class TForm6;

// The six windows by their given names, each made once at start-up in the order Form1,
// Form2, Form6, Form3, Form4, Form5. zl::createWindows() sets each reference as soon as its
// window is made, and ~zl::Windows clears them. The program never reads them: the windows
// are handed to one another by createWindows. Only the start-up and desktop tests and the
// hostile-files bench reach the windows through them.
extern TForm1* Form1;
extern TForm2* Form2;
extern TForm3* Form3;
extern TForm4* Form4;
extern TForm5* Form5;
extern TForm6* Form6;

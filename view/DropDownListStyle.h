#pragma once

class QStyle;

// The style for the view's choosers: the application's own, except that a chooser's
// list drops down below the box, as a drop-down list does, instead of opening with the
// current item over the box (which lets a list whose current item is far down cover
// what lies above the box). One style for the whole program, owned by the application.
QStyle* DropDownListStyle();

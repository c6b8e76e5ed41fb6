#pragma once

class QStyle;

// The style for drop-down lists: the application's own, except that a combo box's list
// drops down below the box, as a drop-down list does, instead of opening with the
// current item over the box (which lets a list whose current item is far down cover
// what lies above the box). One style for the whole application, owned by it.
QStyle* DropDownListStyle();

// The pass table's header: the header line and the four titles laid over it, one of them marked
// in red as the table's sort. Which title is marked is kept here as a value; a click on another
// title marks it and says which sort it chooses.
#pragma once

#include <QFont>
#include <array>
#include <cstdint>

class QLabel;
class TitleLabel;

class PassTableHeader {
 public:
  // titles: SatelitL, VychodL, ZapadL and MaxelevL, in this order.
  PassTableHeader(QLabel& header, const std::array<TitleLabel*, 4>& titles);

  // The width of the whole header, and so of the table, in font.
  static int Width(const QFont& font);
  // Lays the titles over the header in font and marks the title of the sort: the name when
  // trideniSat is 0, otherwise the quantity trideniPol (the elevation for 2 and 3, none when it
  // is not 0..3).
  void Lay(const QFont& font, int trideniSat, int trideniPol);
  // The click on a title: false when it is marked already; otherwise marks it and sets the
  // sort it chooses, the name (trideniSat 0) or a quantity as the first key after it. A click on
  // the marked elevation title turns its order round: highest first (trideniPol 3) and back.
  bool Choose(const TitleLabel* title, std::int32_t& trideniSat, std::int32_t& trideniPol);

 private:
  void Mark(int index);

  QLabel& header_;
  std::array<TitleLabel*, 4> titles_;
  int marked_ = -1;  // index into titles_, -1 for none
};

#pragma once
// The portrait print form of the product report centre (only the automated form test opens it).
#include "reportcentres/uProdutoRelatoriosHorizontal.h"

class __attribute__((visibility("default"))) TfmProdutoRelatoriosVertical final : public TfmProdutoRelatoriosBase {
public:
    explicit TfmProdutoRelatoriosVertical(QWidget* parent = nullptr);
    report::Report& rlImpressaoVertical() { return *relatorio; }
};
extern __attribute__((visibility("default"))) TfmProdutoRelatoriosVertical* fmProdutoRelatoriosVertical;

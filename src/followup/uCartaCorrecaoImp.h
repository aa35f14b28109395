#pragma once
// The paper correction letter of the current letter of the correction-letter window: the company and the
// addressee, the document lines by kind, the 36 items marked as the window's boxes are, the text.
#include "platform/report/Report.h"

class TfmCartaCorrecao;

class TqrCartaCorrecaoImp final : public report::Report {
public:
    explicit TqrCartaCorrecaoImp(TfmCartaCorrecao& janela);
    // Prepares and previews the letter (the program's preview, no layout id).
    void Mostra();
    // "dd  de <month> de yyyy" in Portuguese whatever the process locale.
    static QString DataPorExtenso(const QDate& data);

private:
    void qrbnTituloBeforePrint();
    TfmCartaCorrecao& janela_;
};

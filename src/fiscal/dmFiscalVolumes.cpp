// The transport volumes of a document (ACEM14VL through quVolumeMov), the stock recomputation of the current
// document, and the fiscal routines the grid window reaches through its service table: the volumes' loader
// and the lot and serial-number helpers.
#include "dmFiscal.h"
#include "dmFiscalDocumentoInterno.h"
#include "core/uExcecao.h"
#include "core/uDrvDev.h"
#include "core/uSessao.h"
#include "core/uJanelasModulo.h"
#include "search/uDataSetsPesquisa.h"
#include "search/uServicosPesquisa.h"
#include "shared/uProgresso.h"
#include <QApplication>
#include <QDateTime>
#include <QWidget>
#include <exception>
#include <QString>
#include <QStringList>

// Sets up quVolumeMov once: numbering, link to the document, commit after each change and the
// events around them. CarregarVolumesDocumento later swaps the select but relies on these handlers
// staying in place.
void TdmFiscal::PreparaVolumes(TdmGlobal& dm)
{
    db::Query& q = quVolumeMov;
    // The condition is never true, so opening the query gives the table's columns without any row.
    q.SetSQLText("Select vl.* from acem14vl vl where 1 = 0");
    q.UpdateObject = &usVolumeMov;
    dm.LigarTrace(q);
    // Runs for each new volume. The floats are zeroed first, so that the code and the keys set
    // afterwards are not touched by it.
    q.OnNewRecord = [this](db::DataSet& ds) {
        TdmGlobal::ZerarFloatField(ds);
        ds.FieldByName("VLCODIGO").SetAsInteger(dm_.CarregaNumeroInteiro("max(VLCODIGO)", "ACEM14VL", "") + 1);
        // Without an open document there is no key to copy, and the volume keeps only its number.
        if (!quMov.Active() || quMov.IsEmpty())
            return;
        // Each pair names the volume's column and the header's value for it. These five columns
        // are the ones CarregarVolumesDocumento filters by; a volume saved with one missing would
        // not be found again with its document.
        const std::pair<const char*, QString> chaves[] = {
            {"MEDOCUMENTO", documento::NumeroDocumento(quMov.FieldByName("DOCUMENTO").AsString())},
            {"MESERIE", quMov.FieldByName("SERIE_DOC").AsString()},
            {"MELOCAL", quMov.FieldByName("LOCAL_DOC").AsString()},
            {"OFCODIGO", quMov.FieldByName("OPERACAO_DOC").AsString()},
            {"CLCODIGO", quMov.FieldByName("COD_CLI").AsString()}};
        for (const auto& [volume, valor] : chaves)
            ds.FieldByName(volume).SetAsString(valor);
    };
    // The number given in OnNewRecord is only the maximum plus one at that moment, and another
    // station can take it before the post. The function passed here reads the maximum again: if 7
    // was offered and 7 now exists, it gives 8.
    documento::NumeraComRepeticao(q, "VLCODIGO",
                                  [this] { return dm_.CarregaNumeroInteiro("max(VLCODIGO)", "ACEM14VL", "") + 1; });
    // The change is committed before the event runs, so whatever hangs on the event finds the row
    // already stored.
    const auto comita = [this](db::DataSet& ds, const char* evento) {
        dm_.ConfirmaRetendo();
        DrvDevVerificarEvento(ds, evento);
    };
    // The handlers hold a copy of comita, because the local one is gone by the time a post
    // happens.
    q.AfterPost = [comita](db::DataSet& ds) { comita(ds, "AFTERPOST"); };
    q.AfterDelete = [comita](db::DataSet& ds) { comita(ds, "AFTERDELETE"); };
    q.BeforeClose = [](db::DataSet& ds) { DrvDevVerificarEvento(ds, "BEFORECLOSE"); };
    dm.RegistrarDataSet(q);
}

// The parameters go document, branch, series, operation, customer, unlike CarregarDocumento, which
// takes the customer second and the branch last. All are strings, so the compiler does not notice
// a swap.
void TdmFiscal::CarregarVolumesDocumento(const QString& sDocumento, const QString& sFilial, const QString& sSerie,
                                         const QString& sOperacao, const QString& sCliente)
{
    TraceScope t("[TdmGlobal.CarregarVolumesDocumento]");
    // the table's own columns, as the database has them (the quantity column comes with an upgrade step)
    if (usVolumeMov.ModifySQL.isEmpty())
        MontaGravacao(usVolumeMov, "ACEM14VL", dm_.RetornarCampos("ACEM14VL", ",").split(',', Qt::SkipEmptyParts),
                      {"VLCODIGO"});
    // The select is replaced, so the query is closed first and opened again once all five
    // parameters are set. This also works for the first load, which follows the empty select of
    // PreparaVolumes.
    quVolumeMov.Close();
    quVolumeMov.SetSQLText("Select vl.* from acem14vl vl  Where vl.medocumento = :DOCUMENTO and vl.melocal = :FILIAL"
                           " and vl.meserie = :SERIE and vl.clcodigo = :CLIENTE and vl.ofcodigo = :OPERACAO");
    quVolumeMov.ParamByName("DOCUMENTO").SetAsString(sDocumento);
    quVolumeMov.ParamByName("FILIAL").SetAsString(sFilial);
    quVolumeMov.ParamByName("SERIE").SetAsString(sSerie);
    quVolumeMov.ParamByName("CLIENTE").SetAsString(sCliente);
    quVolumeMov.ParamByName("OPERACAO").SetAsString(sOperacao);
    quVolumeMov.Open();
}

// Gives the search side pointers to this object's data sets and functions that call back into it.
// They capture this, so they must not be called once the object is gone; DesligarServicosPesquisa
// clears the functions.
void TdmFiscal::LigarServicosPesquisa()
{
    TDataSetsPesquisa& d = DataSetsPesquisa();
    d.quMov = &quMov;
    d.quMovItem = &quMovItem;
    d.quLFMov = &quLFMov;
    d.quDevItem = &quDevItem;
    d.quOperacao = &quOperacao;
    TServicosPesquisa& s = ServicosPesquisa();
    // the keys in CarregarDocumento's order: document, customer, series, operation, branch
    s.CarregarDocumento = [this](const QStringList& c) {
        // value() gives an empty string for a position the list does not have, so a short list
        // does not read past its end.
        CarregarDocumento(c.value(0), c.value(1), c.value(2), c.value(3), c.value(4));
    };
    s.CarregaLFMovimento = [this](const QString& movimento, const QString& tipo) { CarregaLFMovimento(movimento, tipo); };
    s.CarregarVolumesDocumento = [this](const QString& d, const QString& f, const QString& se, const QString& o,
                                        const QString& c) { CarregarVolumesDocumento(d, f, se, o, c); };
    s.RetornaDescricaoLoteOuNs = [this] { return RetornaDescricaoLoteOuNs(); };
    s.AtualizarNumeroSerieTabela = [this](int codigo, const QString& numero, const QStringList& colunas,
                                          const QStringList& valores) {
        // The service hands over plain texts, while the method takes variants, so the list is
        // converted item by item; values must stay in the order of colunas.
        QVariantList v;
        for (const QString& x : valores)
            v << x;
        AtualizarNumeroSerieTabela(codigo, numero, colunas, v);
    };
    // The last two arguments change places on the way to the method. A valid date becomes midnight
    // of that day and an invalid one an invalid date and time, so "no date" is still recognisable.
    s.RetornaGetTextVencimentoLoteNs = [this](const QString& produto, const QString& indeterminado, const QDate& data) {
        return RetornaGetTextVencimentoLoteNs(produto, data.isValid() ? QDateTime(data, QTime()) : QDateTime(),
                                              indeterminado);
    };
}

// Empties the functions set by LigarServicosPesquisa. An empty one can be tested before the call,
// as the purchase order import does with CarregarCompras.
void TdmFiscal::DesligarServicosPesquisa()
{
    TServicosPesquisa& s = ServicosPesquisa();
    s.CarregarDocumento = nullptr;
    s.CarregaLFMovimento = nullptr;
    s.CarregarVolumesDocumento = nullptr;
    s.RetornaDescricaoLoteOuNs = nullptr;
    s.AtualizarNumeroSerieTabela = nullptr;
    s.RetornaGetTextVencimentoLoteNs = nullptr;
}

// ---------------------------------------------------------------- stock of the current document
void TdmFiscal::AtualizaEstoqueDocumentoCorrente()
{
    // Lists the products of the document open in quMov, then has PosicaoEstoque work each one out
    // again.
    TraceScope t("[TdmGlobal.AtualizaEstoqueDocumentoCorrente]");
    db::Query q(&dm_.Database1, &dm_.IBTransaction1, "quEstoqueDocumento");
    // in every case: the query closed, the flag cleared and the window repainted once the progress is hidden
    struct Fim {
        db::Query& q;
        ~Fim()
        {
            // Nothing may be thrown out of a destructor, so errors are reported here. The mark
            // "2)" tells them from "1)", an error in the work itself.
            try {
                q.Close();
                bAtualizarEstoque = false;
                // qApp is null when no application object exists, and there may be no active
                // window; in both cases the repaint is skipped.
                if (QWidget* w = qApp ? QApplication::activeWindow() : nullptr)
                    w->repaint();
            } catch (const std::exception& e) {
                TratarExcecaoBanco("TdmGlobal.AtualizaEstoqueDocumentoCorrente", e, "2)");
            }
        }
    } fim{q};
    try {
        q.SetSQLText(QString("select It.CODIGOPRODUTO from ACEM14IT It where") + documento::CondicaoItens());
        // ChaveItens supplies the values for the markers written by CondicaoItens, and they are
        // set by position below. The two must therefore be changed together.
        const QVariantList v = documento::ChaveItens(quMov.FieldByName("DOCUMENTO").AsString(),
                                                     quMov.FieldByName("SERIE_DOC").AsString(),
                                                     quMov.FieldByName("COD_CLI").AsString(),
                                                     quMov.FieldByName("OPERACAO_DOC").AsString(),
                                                     quMov.FieldByName("LOCAL_DOC").AsString());
        for (int i = 0; i < v.size(); ++i)
            q.GetParams()[i].SetValue(v[i]);
        q.Open();
        // The products are collected first and the query closed before any is worked out, so no
        // cursor is open while the positions commit. A product on two lines of the document
        // appears twice and is worked out twice.
        QStringList produtos;
        for (; !q.Eof(); q.Next())
            produtos << q.Fields(0).AsString().toUpper();
        q.Close();
        // each position commits as it is worked out: a stop would leave the products not reached with stale
        // figures, so the whole document's products are recomputed; inside a longer run it is one of its steps
        FaseProgresso fase(int(produtos.size()), QStringLiteral("Aguarde. Atualizando Estoque..."),
                           FaseProgresso::SemParada);
        int n = 0;
        for (const QString& p : produtos) {
            PosicaoEstoque(p);
            // The step comes after the work, so the number shown is that of the item just
            // finished, starting at 1.
            fase.Passo("Aguarde. Atualizando " + QString::number(++n) + "º item...");
        }
    } catch (const std::exception& e) {
        // An abort is passed on, while any other error is reported and ends here, so the caller
        // carries on even though some products may not have been reached.
        if (OperacaoAbortada(e))
            throw;
        TratarExcecaoBanco("TdmGlobal.AtualizaEstoqueDocumentoCorrente", e, "1)");
    }
}

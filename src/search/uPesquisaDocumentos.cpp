/*
 * Opens two modal grid editors over datasets that other modules own and register in the search
 * services. Both first check that the loader they need is registered, then load the rows, lay out
 * the grid and show the window. The volumes editor also swaps the dataset's new-row and
 * before-post handlers while it runs and puts them back on leaving. The referenced-documents
 * editor builds its columns from the dataset's visible fields instead of a fixed list.
 */
#include "search/uPesquisaDocumentos.h"
#include "core/uDataMod.h"
#include "core/uSessao.h"
#include "platform/db/db.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/StatusPanels.h"
#include "search/uDataSetsPesquisa.h"
#include "search/uGradeLayout.h"
#include "search/uJanelaGrade.h"
#include "search/uPesquisa.h"
#include "search/uPesquisaInterno.h"
#include "search/uServicosPesquisa.h"
#include <QPointer>
#include <QString>
#include <QStringList>
#include <exception>
#include <functional>
#include <utility>

namespace {

const TJanelaGrade janelaVolumes{
    tpdComposicaoGenerica, "Volumes do Documento", 800, janPopupGeral,
    {{"VLCODIGO", "Código", 70, colSomenteLeitura},
     {"VLESPECIE", "Espécie", 200},
     {"VLMARCA", "Marca", 200},
     {"VLNUMVOLUMES", "Num. Volume", 200},
     {"VLPESOBRUTO", "Peso Bruto", 70},
     {"VLPESOLIQUIDO", "Peso Líquido", 70},
     {"VLQTDVOLUME", "Qtd Volume", 70}},
    {}, "dbgdPesquisa_VolumesNF"};

const QStringList tiposDocumento{"1-NF-e", "2-NF", "3-Produtor Rural", "4-CT-e", "5-Cupom Fiscal"};
const QStringList estados{"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA",
                          "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"};

// The dataset's own handlers come back however the editor ends.
struct HandlersDoEditor {
    db::DataSet& ds;
    std::function<void(db::DataSet&)> novo, antesGravar;
    // Copies the handlers on construction, so the guard must exist before the caller assigns its
    // own; otherwise the temporary ones would be what comes back.
    explicit HandlersDoEditor(db::DataSet& d) : ds(d), novo(d.OnNewRecord), antesGravar(d.BeforePost) {}
    ~HandlersDoEditor()
    {
        ds.OnNewRecord = novo;
        ds.BeforePost = antesGravar;
        // An exception leaving a destructor ends the program, so a failed close is only logged.
        try {
            ds.Close();
        } catch (const std::exception& e) {
            Log("[SelecionaVolumesNF]", QString("Falha ao fechar: ") + e.what());
        }
    }
};

} // namespace

bool SelecionaVolumesNF(db::DataSet& volumes, const QString& documento, const QString& filial, const QString& serie,
                        const QString& operacao, const QString& cliente)
{
    TraceScope t("[SelecionaVolumesNF]");
    JanelaDaLista f;
    volumes.Close();
    if (!ServicosPesquisa().CarregarVolumesDocumento) {
        t("CarregarVolumesDocumento não disponível");
        MostraAviso("Rotina não disponível neste módulo.");
        return false;
    }
    // Created before the loader runs, so a loader that throws still leaves the dataset closed.
    // Being declared after the window, it is destroyed first: the dataset closes while the window
    // still exists.
    HandlersDoEditor handlers(volumes);
    ServicosPesquisa().CarregarVolumesDocumento(documento, filial, serie, operacao, cliente);
    // the keys go in with the new row, so that a row the user never touched counts as unchanged and is
    // dropped instead of stored empty
    volumes.OnNewRecord = [novo = handlers.novo, documento, filial, serie, operacao, cliente](db::DataSet& ds) {
        // The owner's handler runs first, so the document keys below win over any default it sets
        // for the same fields. The test is needed because calling an empty std::function throws.
        if (novo)
            novo(ds);
        ds.FieldByName("MELOCAL").SetAsString(filial);
        ds.FieldByName("MEDOCUMENTO").SetAsString(documento);
        ds.FieldByName("OFCODIGO").SetAsString(operacao);
        ds.FieldByName("CLCODIGO").SetAsString(cliente);
        ds.FieldByName("MESERIE").SetAsString(serie);
    };
    volumes.BeforePost = [antes = handlers.antesGravar](db::DataSet& ds) {
        // EAbort cancels the post before the owner's rule sees the row. A row the user typed into,
        // or an existing row being edited, goes on to that rule.
        if (ds.State() == db::DataSetState::dsInsert && !ds.Modified())
            throw db::EAbort();
        if (antes)
            antes(ds);
    };
    // Must come after the handler is assigned, since inserting the row is what fires it and fills
    // in the keys.
    dmGlobal->InserirRegistro(volumes);
    MontaJanelaGrade(*f, janelaVolumes, &volumes);
    return f->ShowModal() == ui::mrOk;
}

int MostrarDocumentosReferenciados()
{
    TraceScope t("[MostrarDocumentosReferenciados]");
    db::DataSet* ref = DataSetsPesquisa().quSaidaDocsRef;
    if (!ref || !ServicosPesquisa().AbreSaidaDocsRef) {
        t("quSaidaDocsRef não disponível");
        MostraAviso("Rotina não disponível neste módulo.");
        return ui::mrCancel;
    }
    ServicosPesquisa().AbreSaidaDocsRef();
    QPointer<TfmPesquisa> f = new TfmPesquisa();
    fmPesquisa = f;
    TJanelaGrade janela{tpdDocumentosReferenciados, "Referência de Documentos", 800};
    MontaJanelaGrade(*f, janela, ref);
    // one column per visible field, in field order
    ui::DBGrid& g = *f->dbgdPesquisa;
    g.ReadOnly = false;
    {
        ui::ColumnsUpdate lote(g);
        for (int i = 0; i < ref->FieldCount(); ++i)
            if (ref->Fields(i).Visible)
                g.AddColumn(ref->Fields(i).FieldName, ref->Fields(i).Caption(), -1);
    }
    // Runs over the columns just added, not the fields, because hidden fields got no column and
    // the two indexes can differ. Names are compared in upper case, so the field's spelling does
    // not matter.
    for (int i = 0; i < g.ColumnCount(); ++i) {
        ui::GridColumn& c = g.Columns(i);
        const QString nome = c.FieldName.toUpper();
        if (nome == "DFRCODIGO") {
            c.Visible = false;
        } else if (nome == "DFRTIPO") {
            c.Width = 90;
            c.PickList = tiposDocumento;
        } else if (nome == "DFRUF") {
            c.Width = 50;
            c.PickList = estados;
        }
    }
    // Loaded after the widths and lists are set, so the user's stored layout is applied on top of
    // these defaults.
    SalvarConfiguracaoDBGridComNome(g, true, "dbgdPesquisa_DocumentosReferenciados");
    if (f->stInformacao->Count() > 0)
        f->stInformacao->Panels(0).SetText("Campos obrigatórios estão marcados em azul.");
    return f->ShowModal();
}

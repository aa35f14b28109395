/*
 * Searches suppliers in a modal window and hands the chosen code and kind back to the caller. The
 * radio groups choose the column, the way of matching, the kind and the order, and the search
 * button turns them into one SQL statement run on the form's own query. Button positions are
 * indexes into the tables below, so tables, constants and the form's button names must change
 * together. The entry function passes to the general search when the company uses it; otherwise it
 * creates the form, presets the kind, shows it and reads the query's current row. The last text
 * searched and the supplier filter live in variables outside the form and outlast it.
 */
#include "search/uPesquisaFornecedor.h"
#include "core/uJanelasModulo.h"
#include "core/uDataMod.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "core/uSQLTrace.h"
#include "platform/db/Query.h"
#include "platform/os/Station.h"
#include "platform/ui/Busy.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Events.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageHook.h"
#include "search/uGradeLayout.h"
#include "search/uPesquisaGeral.h"
#include "search/uPopupPesquisa.h"
#include "ui_uPesquisaFornecedor.h"
#include <QCheckBox>
#include <QPoint>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <algorithm>
#include <QVariant>
#include <QWidget>
#include <exception>

// Set by each search and put back into the edit when the caller asks to restore; it lasts while
// the program runs.
QString sTrechoPesquisaFornecedor;

namespace {

// The kinds of the kind group, in its order ("" = every kind).
struct TipoFornecedor {
    const char* letra;
    const char* preset;       // the caller's letters that choose it
};
// Position n belongs to the button named "rg4" plus n. "B" and "K" have an empty preset, so only
// the user can choose them; a caller passing "B" gets every kind.
const TipoFornecedor tiposFornecedor[] = {
    {"V", "V|VENDEDOR"}, {"R", "R"}, {"F", "F"}, {"T", "T"}, {"O", "O"}, {"D", "D"}, {"M", "M"}, {"P", "P"},
    {"U", "U"}, {"I", "I"}, {"C", "C"}, {"A", "A"}, {"E", "E"}, {"N", "N"}, {"B", ""}, {"K", ""}, {"Z", "Z"},
    {"", ""},
};
constexpr int itemTodos = 17;

// The search columns and sort clauses, in the order of "Pelo Campo" and "Ordenar por".
struct CampoFornecedor {
    const char* coluna;
    const char* ordem;
};
const CampoFornecedor camposFornecedor[] = {
    {"fnome", "order by fnome"}, {"fnome_fantasia", "order by fnome_fantasia"}, {"fcod", "order by fcod"},
    {"fbairro", "order by fbairro"}, {"fcidade", "order by fcidade"}, {"fuf", "order by fuf"},
    {"ffone1", "order by ffone1"}, {"FCNPJ_CIC", "order by FCNPJ_CIC"}, {"FObs", "order by fobs"},
    {"LIN.LBDESCRICAO", ""},
};
// Positions in the table above. They move if a row is inserted before them, and so do the numbers
// in the button names.
constexpr int campoCodigo = 2, campoCNPJ = 7, campoObservacao = 8, campoLinha = 9;
enum { ondeComecando, ondeContendo, ondeTerminando, ondeIgual };

struct ColunaFornecedor {
    const char* campo;
    const char* titulo;
    int largura;
};
const ColunaFornecedor colunasFornecedor[] = {
    {"FCOD", "Código", 54}, {"FNOME", "Nome", 308}, {"FNOME_FANTASIA", "Nome Fantasia", -1},
    {"FBAIRRO", "Bairro", -1}, {"FCIDADE", "Cidade", -1}, {"FUF", "Estado", -1}, {"FFONE1", "Telefone1", -1},
    {"FTIPO", "Tipo", -1}, {"FOENDERECO", "Endereço", -1}, {"FFONE2", "Telefone2", -1}, {"FFAX", "Fax", -1},
    {"FCEP", "CEP", -1}, {"FCONTATO", "Contato", -1}, {"FCNPJ_CIC", "CNPJ/CIC", -1},
    {"FIE", "Inscrição Estadual", 130}, {"FSUBSTITUICAO_TRIB", "Subst. Trib.", 90}, {"FBCO_CRED", "Banco", -1},
    {"FCONTA", "Conta", -1}, {"FMATRIZ", "Matriz Cód.", 84}, {"FCTACTB", "Conta Contábil", 101},
    {"FSTATUS", "Status", 52}, {"FCOMISSAO", "Comissão", 71}, {"FJUROS", "Juros", -1},
    {"FPGTOFIXO", "Pgto Fixo", 70}, {"FLOCAL", "Local Emp.", -1}, {"FOBS", "Observação", 244}, {"HTTP", "", -1},
    {"FOBS2", "Email", -1},
};

QString ParamForn(const QString& campo) { return dmGlobal ? dmGlobal->ParamEmpresa(campo).trimmed() : QString(); }

int Marcado(QWidget* grupo, const QString& prefixo, int quantos)
{
    // Finds the buttons by name, prefix plus index, and skips an index that has no button. It
    // gives -1 when none is checked; the search turns that into the first option.
    for (int i = 0; i < quantos; ++i)
        if (auto* r = grupo->findChild<QRadioButton*>(prefixo + QString::number(i)); r && r->isChecked())
            return i;
    return -1;
}

class TfmPesquisaFornecedor final : public ui::Form, public Ui::TfmPesquisaFornecedor {
public:
    // The query is tied to the connection and transaction of dmGlobal, so dmGlobal must exist
    // before the form is created.
    TfmPesquisaFornecedor() : ui::Form("fmPesquisaFornecedor"), quconsulta(&dmGlobal->Database1, &dmGlobal->IBTransaction1)
    {
        quconsulta.Name = "quconsulta";
        // Nothing is opened here; the grid stays empty until the first search.
        quconsulta.SetSQLText("select Pres.*, ' ' as lbDescricao from augc0501 Pres");
        setupUi(this);
        resize(582, 552);
        SetStayOnTop(true);
        KeyPreview = true;
        WindowPosition = ui::Position::poScreenCenter;
        SaveLayoutOnClose = false;
        BindFields({&quconsulta});
        DefaultButton = bbOk;
        dbgdPesquisaFornecedor->ReadOnly = true;
        dbgdPesquisaFornecedor->SetRowSelect(true);
        for (const ColunaFornecedor& c : colunasFornecedor)
            dbgdPesquisaFornecedor->AddColumn(c.campo, QString::fromUtf8(c.titulo), c.largura);
        ui::OnClick(bbOk, this, [this] { bbOkClick(); });
        dbgdPesquisaFornecedor->OnDblClick = [this] { SetModalResult(ui::mrOk); };
        ui::Connect(dbgdPesquisaFornecedor, &QWidget::customContextMenuRequested, this,
                    [this](const QPoint& p) { MostraPopupPesquisa(*dbgdPesquisaFornecedor, p); });
        dbgdPesquisaFornecedor->OnTitleClick = [this](ui::GridColumn& coluna) {
            // The event brings the column itself while the sort routine wants its position, so the
            // column is found by its address.
            for (int i = 0; i < dbgdPesquisaFornecedor->ColumnCount(); ++i)
                if (&dbgdPesquisaFornecedor->Columns(i) == &coluna)
                    dbgdGeralTitleClick(*dbgdPesquisaFornecedor, i);
            SalvarConfiguracaoDBGrid(*dbgdPesquisaFornecedor, false);
        };
        for (int i = 0; i < 10; ++i)
            if (auto* r = rgCampo->findChild<QRadioButton*>("rgCampo" + QString::number(i)))
                ui::Connect(r, &QRadioButton::toggled, this, [this](bool) { TerceiraColuna(); });
        // Restored after the buttons are connected, so a restored choice of column also updates
        // the third grid column. The branch is set after it and therefore replaces a restored one.
        dmGlobal->CarregarConfiguracaoJanela(this, bModoDraveControlAtivo, false);
        if (ParamForn("UGFILTRAFILIAL") == "T")
            edFilial->setText(dmGlobal->FilialAtual());
    }

    void PresetTipo(const QString& letra)
    {
        int item = itemTodos;
        const QString l = letra.trimmed().toUpper();
        // Spaces and case do not matter: " vendedor " becomes "VENDEDOR" and selects item 0, kind
        // "V". An empty or unknown letter keeps item 17, every kind.
        for (int i = 0; i < itemTodos && !l.isEmpty(); ++i)
            if (QString(tiposFornecedor[i].preset).split('|').contains(l))
                item = i;
        rg4->findChild<QRadioButton*>("rg4" + QString::number(item))->setChecked(true);
    }

    // Builds the statement piece by piece and runs it. Each part after the kind condition begins
    // with "and", so the where clause must come before them and the order clause last.
    void bbOkClick()
    {
        TraceScope t("[TfmPesquisaFornecedor.bbOkClick]");
        ui::BusyCursor busy;
        quconsulta.Close();
        const int campo = std::max(0, Marcado(rgCampo, "rgCampo", 10));
        const int onde = std::max(0, Marcado(rg3, "rg3", 4));
        const int tipo = std::max(0, Marcado(rg4, "rg4", 18));
        const int ordem = std::max(0, Marcado(rg2, "rg2", 9));
        // Long input is cut to 16 characters, so a formatted CNPJ of 18 characters loses its last
        // two. The edit is changed too, so the user sees what was searched.
        if (campo == campoCNPJ && edTexto->text().size() >= 16)
            edTexto->setText(edTexto->text().left(16));
        sTrechoPesquisaFornecedor = edTexto->text();
        const QString texto = edTexto->text();
        QStringList sql;
        sql << " Select Pres.*,     ";
        // The join brings in the business lines only when searching by them, and a supplier with
        // several matching lines then appears once for each. Otherwise a constant blank stands in,
        // so the field lbDescricao exists in both forms.
        if (campo == campoLinha)
            sql << "lbDescricao " << " From augc0501 Pres " << "Left Outer Join Augc05lb Lin      On (Pres.fCod = Lin.foCodigo) ";
        else
            sql << StrToSQL(" ") + " as lbDescricao " << " From augc0501 Pres ";
        // Even "every kind" has a condition, which leaves out suppliers with a null kind and gives
        // the parts below a where clause to extend.
        sql << (tipo == itemTodos ? QString("where not(ftipo is null)")
                                  : "where (ftipo) = " + StrToSQL(tiposFornecedor[tipo].letra));
        QString coluna = camposFornecedor[campo].coluna;
        // Comparing as numbers makes 7 find a code stored as "007", which a text comparison would
        // miss. It applies only to an exact search by code in companies with this setting.
        const bool inteiro = campo == campoCodigo && onde == ondeIgual && ParamForn("UGESPECIFICOEMPRESA") == "5";
        // only codes made of digits are compared as numbers, so that one other code never fails the search
        if (inteiro)
            coluna = "case when trim(fcod) similar to '[0-9]+' then cast(trim(fcod) as integer) end";
        // Turned off when the statement ends up without :pcod, since setting a parameter that is
        // not there would fail.
        bool comParametro = true;
        QVariant valor;
        // With "sil" typed, starting with looks for "SIL%" and ending with for "%SIL". Containing
        // needs no upper() on the column because it ignores case by itself. An empty text in the
        // "starting with" mode becomes "%", which matches every row whose column is not null.
        switch (onde) {
        case ondeComecando:
            sql << " and (upper(" + coluna + ") COLLATE PT_PT) like  :pcod ";
            valor = texto.toUpper() + "%";
            break;
        case ondeContendo:
            sql << " and " + coluna + " Containing  :pcod ";
            valor = texto.toUpper();
            break;
        case ondeTerminando:
            sql << " and (upper(" + coluna + ") COLLATE PT_PT) like  :pcod ";
            valor = "%" + texto.toUpper();
            break;
        default:
            // An exact search with a blank text adds no condition, so it lists everything the
            // other filters allow.
            if (texto.trimmed().isEmpty()) {
                comParametro = false;
            } else if (inteiro) {
                sql << " and " + coluna + " =  :pcod ";
                valor = texto.trimmed().toInt();
            } else {
                sql << " and (upper(" + coluna + ") COLLATE PT_PT) =  :pcod ";
                valor = texto.toUpper();
            }
        }
        sql << dmGlobal->SQLFiltroFilial("AUGC0501", "Pres");
        // The null test is needed because comparing null with <> is never true in SQL; without it,
        // suppliers with no classification would vanish along with the hidden ones.
        if (ckOcultarInativo->isChecked())
            sql << "and ((foClassificacao<>" + StrToSQL("5") + " and foClassificacao<>" + StrToSQL("Z") +
                       ") or foClassificacao is null)";
        if (!edFilial->text().trimmed().isEmpty())
            sql << " and FLOCAL  = " + StrToSQL(edFilial->text().trimmed());
        if (*camposFornecedor[ordem].ordem)
            sql << camposFornecedor[ordem].ordem;
        quconsulta.SetSQLText(sql.join("\n"));
        // The parameter exists only once the SQL text has been set, so the value must follow it.
        if (comParametro)
            quconsulta.ParamByName("pcod").SetValue(valor);
        if (bDetectarErroSQL)
            MostraAvisoExtenso("Sql da Consulta:", quconsulta.SQLText(), false, "Confirmação");
        try {
            dmGlobal->CompletaQuery(quconsulta);
            TraceScope tq("[quconsultaOpen]");
            TraceSQL(tq, quconsulta);
            quconsulta.Open();
        } catch (const std::exception& e) {
            t(QString("Falha ao abrir: ") + e.what());   // the grid stays empty, as the search always did
        }
        if (os::RunningAs("NFCE"))
            dbgdPesquisaFornecedor->setFocus();
    }

    // Changes the third column by position, not by field name, so that notes are visible when
    // searching in them. It works out the state afresh each time, so being called for both the
    // button released and the one pressed does no harm.
    void TerceiraColuna()
    {
        if (dbgdPesquisaFornecedor->ColumnCount() < 3)
            return;
        ui::GridColumn& c = dbgdPesquisaFornecedor->Columns(2);
        const bool obs = Marcado(rgCampo, "rgCampo", 10) == campoObservacao;
        c.FieldName = obs ? "FOBS" : "FNOME_FANTASIA";
        c.Title = obs ? "Observação" : "Nome Fantasia";
        dbgdPesquisaFornecedor->ApplyColumns();
    }

    db::Query quconsulta;
    // Held from showing to closing, so the search hook mode applies only while the window is up.
    std::unique_ptr<ui::HookModeScope> gancho;

protected:
    void FormShow() override
    {
        SalvarConfiguracaoDBGrid(*dbgdPesquisaFornecedor, true);
        gancho = std::make_unique<ui::HookModeScope>(ui::HookMode::Search);
        if (ParamForn("UGRECUPERAPESQ") == "N")
            TdmGlobal::LimpaEdit(this, true);
        if (os::RunningAs("NFCE"))
            edTexto->setFocus();
    }
    void FormClose(ui::CloseAction& action) override
    {
        (void)action;
        gancho.reset();
        dmGlobal->SalvarConfiguracaoJanela(this, bModoDraveControlAtivo, false);
        SalvarConfiguracaoDBGrid(*dbgdPesquisaFornecedor, false);
    }
    bool FormKeyDown(QKeyEvent* event) override
    {
        switch (event->key()) {
        case Qt::Key_F11: dbgdPesquisaFornecedor->setFocus(); return true;
        case Qt::Key_F12: edTexto->setFocus(); return true;
        // Searches and confirms in one key, taking the first row found. When the search fails the
        // window still closes with OK, and the caller has to deal with the inactive query.
        case Qt::Key_F3:
            bbOkClick();
            if (quconsulta.Active())
                quconsulta.First();
            SetModalResult(ui::mrOk);
            return true;
        case Qt::Key_Escape:
            if (os::RunningAs("NFCE.EXE")) {
                SetModalResult(ui::mrCancel);
                return true;
            }
            return false;
        default: return false;
        }
    }
};

} // namespace

// False means cancelled, with code and kind untouched. True means confirmed, but the code can
// still come back empty, so callers must test it.
bool SelecionaFornecedor(QString& codigo, QString& tipo, bool restaurar)
{
    TraceScope t("[SelecionaFornecedor]");
    // When the general search window already exists, this window is used instead of asking for the
    // general one again.
    if (ParamForn("UGPESQAVANCADA") == "S" && !fmPesquisaGeral) {
        QString terceiro = codigo;
        return SelecionaPesquisaGeral(tpFornecedor, codigo, tipo, terceiro, "fcod", "fTipo", "fCod");
    }
    TfmPesquisaFornecedor f;
    f.PresetTipo(tipo);
    if (restaurar)
        f.edTexto->setText(sTrechoPesquisaFornecedor);
    if (f.ShowModal() != ui::mrOk)
        return false;
    // Confirming with no result clears the code, the kind and the register filter, so no earlier
    // supplier is mistaken for the answer.
    if (!f.quconsulta.Active() || f.quconsulta.IsEmpty()) {
        codigo.clear();
        tipo.clear();
        sFiltroCadastroFornecedor.clear();
    } else {
        codigo = f.quconsulta.FieldByName("FCOD").AsString();
        tipo = f.quconsulta.FieldByName("FTIPO").AsString().toUpper();
        // With this setting the supplier register is narrowed to the chosen kind; without it the
        // filter keeps whatever value it had.
        if (ParamForn("UGFORNECEDORCTB") == "T")
            sFiltroCadastroFornecedor = " and ftipo = " + StrToSQL(tipo);
    }
    f.quconsulta.Close();
    return true;
}

/*
 * Opens the grid window on a dataset passed by the caller or on a shared query of dmGlobal. The
 * two register openers first ask Acesso whether the user may browse or edit, set the window up
 * through MostraLista, and let ColunasDoDataSet bind the dataset and build the columns within a
 * single grid update. The generic list and the branch picker work on shared queries, so they close
 * them before returning.
 */
#include "search/uPesquisaListas.h"
#include "core/uDataMod.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "core/uSQLTrace.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrid.h"
#include "search/uGradeLayout.h"
#include "search/uPesquisa.h"
#include "search/uPesquisaInterno.h"
#include <QString>
#include <QPointer>
#include <functional>
#include <memory>

namespace {

// Who may edit a list: empty refuses common users, "N" lets them browse only.
enum class AcessoLista { Recusado, SoLeitura, Edicao };

// The master user is decided before the parameter's value is tested, so an empty value does not
// lock that user out. For others, a value that is neither empty nor N gives full editing.
AcessoLista Acesso()
{
    const QString valor = dmGlobal->ParamEmpresa("UGALTERALISTA").trimmed();
    if (UsuarioMestre())
        return AcessoLista::Edicao;
    if (valor.isEmpty())
        return AcessoLista::Recusado;
    return valor == "N" ? AcessoLista::SoLeitura : AcessoLista::Edicao;
}

// One column per field, hidden when its caption says it is not available; a stored layout replaces them.
// `abre` binds and opens the dataset first. A register table has hundreds of fields: its rows and its
// columns reach the grid in one rebuild, not one per column.
void ColunasDoDataSet(TfmPesquisa& f, db::DataSet& dado, const std::function<void()>& abre)
{
    {
        ui::ColumnsUpdate lote(*f.dbgdPesquisa);
        abre();
        // Cleared after opening, when the fields are known; the columns are then rebuilt from them
        // in field order.
        f.dbgdPesquisa->ClearColumns();
        for (int i = 0; i < dado.FieldCount(); ++i) {
            db::Field& campo = dado.Fields(i);
            ui::GridColumn& c = f.dbgdPesquisa->AddColumn(campo.FieldName, campo.Caption());
            c.Visible = campo.DisplayLabel != "Não Disponível";
        }
    }
    // Outside the block, so the grid has been rebuilt before the stored layout is applied. The
    // dataset's name is part of the key, which keeps layouts of differently named datasets apart.
    SalvarConfiguracaoDBGridComNome(*f.dbgdPesquisa, true, "dbgdListaGeral" + dado.Name);
}

void MostraLista(TfmPesquisa& f, const QString& titulo, bool ficaNoTopo, AcessoLista acesso)
{
    f.setWindowState(Qt::WindowMaximized);
    f.SetToolWindow(false);
    f.SetStayOnTop(ficaNoTopo);
    f.tpdTipoCorrente = tpdCadastroListagem;
    f.dbgdPesquisa->SetMultiSelect(true);
    f.SetCaption(titulo);
    if (acesso == AcessoLista::SoLeitura) {
        f.dbgdPesquisa->SetRowSelect(true);
        f.dbgdPesquisa->ReadOnly = true;
    }
    f.PopupGeral = true;
}

} // namespace

void AbreCadastroListagem(const QString& titulo, const QString& tabela, const QString& sql, db::Query& dado)
{
    TraceScope t("[AbreCadastroListagem]");
    const AcessoLista acesso = Acesso();
    if (acesso == AcessoLista::Recusado) {
        t("saiu do procedimento pois UGALTERALISTA=\"\" and not UsuarioMestre");
        return;
    }
    t("Titulo:" + titulo);
    t("Tabela:" + tabela);
    t("SQL Opcional:" + sql);
    t("oDado:" + dado.Name);
    // Taken before the window replaces the text, to be put back once the window is gone.
    const QString original = dado.SQLText();
    {
        JanelaDaLista f;
        MostraLista(*f, titulo, true, acesso);
        ColunasDoDataSet(*f, dado, [&] {
            f->SetDataSet(&dado);
            dado.Close();
            // An SQL text given by the caller wins; a blank one selects the whole table.
            dado.SetSQLText(sql.trimmed().isEmpty() ? "Select tabtemp.* from " + tabela + " tabtemp " : sql);
            TraceSQL(t, dado);
            dado.Open();
        });
        f->ShowModal();
    }
    // the register finds its own rows again
    dado.Close();
    dado.SetSQLText(original);
    dado.Open();
}

void AbreCadastroListagemPesquisa(const QString& titulo, const QString& tabela, const QString& sql, bool preparado,
                                  db::Query& dado)
{
    const AcessoLista acesso = Acesso();
    if (acesso == AcessoLista::Recusado)
        return;
    JanelaDaLista f;
    MostraLista(*f, titulo, false, acesso);
    ColunasDoDataSet(*f, dado, [&] {
        f->SetDataSet(&dado);
        // A prepared dataset is bound and nothing more; closing it here would lose the rows the
        // caller opened.
        if (!preparado) {
            dado.Close();
            dado.SetSQLText(sql.trimmed().isEmpty() ? "Select " + tabela + ".* from " + tabela : sql);
            dado.Open();
        }
    });
    f->UsarDuploClique(&TfmPesquisa::dbgdPesquisaDblClickFecharJanela);
    f->ShowModal();
}

void MostrarSQLGenerico(const QString& titulo, const QString& sql)
{
    db::Query& q = dmGlobal->quLacoAux;
    JanelaDaLista f;
    try {
        f->SetClientSize(500, f->height());
        f->dbgdPesquisa->ClearColumns();
        f->PopupGeral = true;
        f->SetDataSet(&q);
        if (!sql.trimmed().isEmpty()) {
            q.Close();
            q.SetSQLText(sql);
            q.Open();
        }
        TdmGlobal::SetaDisplayLabelMinusculo(q);
        dmGlobal->SetaMascaraField(q);
        f->SetCaption(titulo);
        f->ShowModal();
    } catch (...) {
        // The query is shared, so it is closed on the error path too before the exception goes on
        // to the caller.
        q.Close();
        throw;
    }
    q.Close();
}

bool SelecionaFilial(QString& filial)
{
    db::Query& q = dmGlobal->quTmp;
    JanelaDaLista f;
    q.Close();
    q.SetSQLText("Select Codigo, Nome from EA");
    q.Open();
    f->SetDataSet(&q);
    f->SetClientSize(390, f->height());
    f->dbgdPesquisa->ReadOnly = true;
    f->dbgdPesquisa->SetRowSelect(true);
    f->SetCaption("Pesquisa de Filial");
    f->dbgdPesquisa->AddColumn("CODIGO", "Código", 50);
    f->dbgdPesquisa->AddColumn("Nome", "Nome", 250);
    const bool escolhida = f->ShowModal() == ui::mrOk;
    // Read before the query closes, while it stands on the chosen row; on cancel the caller's
    // value stays as it was.
    if (escolhida)
        filial = q.FieldByName("Codigo").AsString();
    q.Close();
    return escolhida;
}

void CriaColunaDBGrid(ui::DBGrid& grade, int largura, const QString& titulo, const QString& campo)
{
    grade.AddColumn(campo, titulo, largura);
}

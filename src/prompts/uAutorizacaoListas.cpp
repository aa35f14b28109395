// The list and selection prompts of the prompt dialog: multiple and single selection over a caller's
// dataset, the filterable list, and the check lists (branch enabling, branch filter, manual and automatic).
#include "core/uDataMod.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Events.h"
#include "platform/ui/Interaction.h"
#include "prompts/uAutorizacao.h"
#include "prompts/uAutorizacaoInterno.h"
#include "shared/uGlobal.h"
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <climits>
#include <memory>
#include <stdexcept>
#include <algorithm>
#include <exception>
#include <optional>
#include <utility>
#include <vector>
#include <QColor>
#include <QList>
#include <QListWidgetItem>
#include <QObject>
#include <QPoint>
#include <QSignalBlocker>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <QWidget>

TServicosGrade& ServicosGrade()
{
    static TServicosGrade s;
    return s;
}

namespace {

using autorizacao::Bool;
using autorizacao::NaTela;

// The list prompts keep their dialog in a variable of their own, above the window that was active.
std::unique_ptr<TfmAutorizacao> NovoDialogo(const QString& caption)
{
    QWidget* ativa = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : QApplication::activeWindow();
    auto f = std::make_unique<TfmAutorizacao>(ativa);
    f->EscondeTudo();
    f->SetCaption(caption);
    return f;
}

// The group fills the client area; GbResultado below it, OK centred and Cancel beside it when shown.
void MostraGrupo(TfmAutorizacao& f, QGroupBox* grupo, const QString& titulo, int largura, int altura, bool cancelar)
{
    f.LayoutGrupo(grupo, largura, altura);
    grupo->setTitle(titulo);
    f.BtCancel->setVisible(cancelar);
    const int esquerda = f.GbResultado->width() / 2 - f.BtOK->width() / 2;
    f.BtOK->move(esquerda, f.BtOK->y());
    f.BtCancel->move(esquerda + f.BtOK->width() + 1, f.BtCancel->y());
}

// The values of the return fields of the current row joined by ";" (a field that fails is left out).
QString LinhaRetorno(db::DataSet& dados, const QStringList& camposRetorno)
{
    QStringList valores;
    for (const QString& campo : camposRetorno) {
        try {
            valores << dados.FieldByName(campo).AsString();
        } catch (const std::exception&) {
        }
    }
    return valores.join(';');
}

void MontaLista(db::DataSet& dados, const QList<db::Bookmark>& linhas, const QStringList& camposRetorno,
                QStringList& lista)
{
    lista.clear();
    for (db::Bookmark b : linhas) {
        dados.GotoBookmark(b);
        const QString linha = LinhaRetorno(dados, camposRetorno);
        if (!linha.trimmed().isEmpty())
            lista << linha;
    }
}

// The rows of a dataset as the double of the tests sees them: the display text of each column's field.
struct LinhasDados {
    QList<QStringList> textos;
    QList<db::Bookmark> marcas;
};
LinhasDados LerLinhas(db::DataSet& dados, const QStringList& colunas)
{
    LinhasDados r;
    if (!dados.Active())
        return r;
    while (!dados.AllRowsFetched() && dados.FetchMoreRows(1000) > 0) {
    }
    QList<const db::Field*> campos;
    for (const QString& c : colunas)
        campos << dados.FindField(c);
    for (int i = 0; i < dados.BufferedRowCount(); ++i) {
        QStringList linha;
        for (const db::Field* campo : campos)
            linha << (campo ? dados.DisplayTextAt(i, *campo) : QString());
        r.textos << linha;
        r.marcas << dados.BookmarkAt(i);
    }
    return r;
}

QStringList Titulos(db::DataSet& dados, const QStringList& colunas, const QStringList& titulos)
{
    QStringList r;
    for (int i = 0; i < colunas.size(); ++i) {
        const db::Field* campo = dados.FindField(colunas[i]);
        r << (!titulos.value(i).isEmpty() ? titulos.value(i) : campo ? campo->Caption() : colunas[i]);
    }
    return r;
}

// Through the double: the rows offered and the chosen ones as bookmarks.
std::optional<QList<db::Bookmark>> PerguntaSelecao(const QString& caption, const QString& grupo, db::DataSet& dados,
                                                   const QStringList& colunas, const QStringList& titulos)
{
    const LinhasDados linhas = LerLinhas(dados, colunas);
    const auto escolhidas = ui::interaction().PromptSelection(caption, grupo, Titulos(dados, colunas, titulos),
                                                              linhas.textos, true);
    if (!escolhidas)
        return std::nullopt;
    QList<db::Bookmark> marcas;
    for (int i : *escolhidas)
        marcas << linhas.marcas.value(i);
    return marcas;
}

void PreparaGradeSelecao(TfmAutorizacao& f, db::DataSet& dados)
{
    ui::DBGrid* g = f.DBGdMultiSelect;
    g->SetDataSet(&dados);
    g->SetMultiSelect(true);
    g->SetCheckBoxSelection(true);
    g->OnTitleClick = [g](ui::GridColumn& coluna) {
        if (ServicosGrade().TituloClick)
            for (int i = 0; i < g->ColumnCount(); ++i)
                if (&g->Columns(i) == &coluna)
                    ServicosGrade().TituloClick(*g, i);
    };
}

bool MultiplaSelecao(const QString& caption, const QString& grupo, const QStringList& camposRetorno,
                     const QStringList& colunas, db::DataSet& dados, QStringList& lista, bool titulosDosCampos)
{
    TraceScope t("[SelecionaMultiplaSelecao]");
    QStringList titulos;
    if (titulosDosCampos)
        for (int i = 0; i < colunas.size() && i < dados.FieldCount(); ++i)
            titulos << dados.Fields(i).Caption();
    bool ok = false;
    if (NaTela()) {
        auto f = NovoDialogo(caption);
        PreparaGradeSelecao(*f, dados);
        for (int i = 0; i < colunas.size(); ++i) {
            try {
                f->DBGdMultiSelect->AddColumn(colunas[i], titulos.value(i), 75);
            } catch (const std::exception&) {
            }
        }
        MostraGrupo(*f, f->GbMultiplaSelecao, grupo, 873, 440, true);
        ok = f->ShowModal() == ui::mrOk;
        if (ok)
            MontaLista(dados, f->DBGdMultiSelect->SelectedRows(), camposRetorno, lista);
    } else if (const auto marcas = PerguntaSelecao(caption, grupo, dados, colunas, titulos)) {
        ok = true;
        MontaLista(dados, *marcas, camposRetorno, lista);
    }
    t("Resultado:" + Bool(ok));
    t("Selecionados:" + lista.join("\r\n"));
    return ok;
}

// The filter's pattern: "*" stands for any run of characters; the comparison ignores case.
QRegularExpression Padrao(const QString& padrao)
{
    QStringList partes;
    for (const QString& parte : padrao.split('*'))
        partes << QRegularExpression::escape(parte);
    return QRegularExpression(QRegularExpression::anchoredPattern(partes.join(".*")),
                              QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
}

// The first field of the dataset with this caption ("" when none).
QString CampoPeloRotulo(const QString& rotulo, db::DataSet& dados)
{
    for (int i = 0; i < dados.FieldCount(); ++i)
        if (dados.Fields(i).Caption() == rotulo)
            return dados.Fields(i).FieldName;
    return {};
}

// The list of a caller's grid: one row per field of its dataset, with where the field comes from.
QList<QStringList> CamposDaGrade(ui::DBGrid& grade)
{
    QList<QStringList> linhas;
    db::DataSet* ds = grade.DataSet();
    if (!ds)
        return linhas;
    for (int i = 0; i < ds->FieldCount(); ++i) {
        const db::Field& f = ds->Fields(i);
        const QString rotulo = f.Caption() == QStringLiteral("Não Disponível") ? f.FieldName : f.Caption();
        QString origem = f.Origin.trimmed().isEmpty() ? QStringLiteral("*") : f.Origin.trimmed();
        // the field's own name when the origin does not say it
        const QString curto = f.FieldName;
        if (!origem.toLower().contains(curto.toLower()))
            origem += " (" + curto + ")";
        origem.remove(" ()", Qt::CaseInsensitive).remove(" ( )", Qt::CaseInsensitive);
        linhas << QStringList{rotulo, origem};
    }
    return linhas;
}

// Branch enabling: the mark of one branch is stored at once.
void GravaHabilitacaoFilial(const QString& id, const QString& chave, const QString& item, bool marcado)
{
    TraceScope t("[SelecionaListaCheck.HabFilial]");
    const QString local = item.left(2);
    t(QString("Filial %1: %2").arg(local, marcado ? "habilitada" : "desabilitada"));
    if (marcado) {
        db::Query& q = dmGlobal->QuHabFilial;
        try {
            q.Append();
            q.FieldByName("HLID").SetAsString(id);
            q.FieldByName("HLCHAVE").SetAsString(chave);
            q.FieldByName("HLLOCAL").SetAsString(local);
            q.Post();
        } catch (...) {
            if (q.Active() && q.State() == db::DataSetState::dsInsert)
                q.Cancel();
            throw;
        }
    } else {
        dmGlobal->DeletaRegistrosCommit("AUGC02HL", " where HLID=" + StrToSQL(id) + " and HLCHAVE=" + StrToSQL(chave) +
                                                        " and HLLOCAL=" + StrToSQL(local));
    }
}

QString ResultadoCheck(TpTipo modo, const QStringList& marcados)
{
    if (modo == TpHabFilial || modo == tpCheckListManual)
        return {};
    if (modo == TpPesqFilial) {
        QStringList codigos;
        for (const QString& m : marcados)
            codigos << m.left(2);
        return codigos.join("', '");
    }
    QString r;
    for (const QString& m : marcados)
        r += m + ";";
    return r;
}

// The manual list's rows: each piece before a ";", its state from the marked items.
QList<QStringList> LinhasManuais(const QString& origem, const QStringList& marcados)
{
    QList<QStringList> linhas;
    const QStringList partes = origem.split(';');
    for (int i = 0; i + 1 < partes.size(); ++i) {
        const QString& p = partes[i];
        const QString estado = p.startsWith("**") ? "N" : marcados.contains(p + ";") ? "V" : "X";
        linhas << QStringList{p, estado};
    }
    return linhas;
}

QStringList ItensSQL(const QString& origem)
{
    db::Query& q = dmGlobal->quLacoAux2;
    q.Close();
    q.SetSQLText(origem);
    q.Open();
    QStringList itens;
    for (; !q.Eof(); q.Next())
        itens << q.Fields(0).AsString();
    q.Close();
    return itens;
}

} // namespace

void RegistrarServicosGrade(TServicosGrade servicos) { ServicosGrade() = std::move(servicos); }

// ---------------------------------------------------------------- the list handlers of the dialog

void TfmAutorizacao::EdFiltroEnter()
{
    const QRegularExpression padrao = Padrao("*" + EdFiltro->text() + "*");
    const bool origem = DBGDSelecao->ColumnCount() > 1 && DBGDSelecao->Columns(1).Visible;
    JvMD.SetFiltered(false);
    JvMD.First();
    JvMD.OnFilterRecord = [padrao, origem](db::DataSet& ds) {
        return padrao.match(ds.FieldByName("campo").AsString()).hasMatch() ||
               (origem && padrao.match(ds.FieldByName("CampoDado").AsString()).hasMatch());
    };
    JvMD.SetFiltered(true);
    JvMD.First();
}

void TfmAutorizacao::AjustaColunas()
{
    if (TipoLista == tpUnicaSelecao || DBGDSelecao->ColumnCount() < 2)
        return;
    if (DBGDSelecao->Columns(1).Visible) {
        const int w = (width() - 21) / 2 - 2;
        DBGDSelecao->Columns(0).Width = w;
        DBGDSelecao->Columns(1).Width = w;
    } else {
        DBGDSelecao->Columns(0).Width = width() - 21;
    }
    DBGDSelecao->ApplyColumns();
}

void TfmAutorizacao::DBGDSelecaoTitleClick()
{
    ui::DBGrid* grade = TipoLista == tpCheckListManual ? DBGDCheckList : DBGDSelecao;
    if (!UsuarioMestre() || grade->ColumnCount() < 2 || grade->Columns(1).ReadOnly)
        return;
    ui::GridColumn& c = grade->Columns(1);
    c.Visible = !c.Visible;
    grade->ApplyColumns();
    if (c.Visible && width() < 600)
        Dimensiona(650, height());
    AjustaColunas();
}

void TfmAutorizacao::AdicionarColunaClick()
{
    try {
        if (!dbgdOrigem || !dbgdOrigem->DataSet())
            throw std::runtime_error("sem grade de origem");
        const QString campo = CampoPeloRotulo(JvMD.FieldByName("campo").AsString(), *dbgdOrigem->DataSet());
        if (campo.isEmpty())
            throw std::runtime_error("campo não encontrado");
        const std::vector<ui::GridColumnLayout> atuais = dbgdOrigem->SaveLayout();
        if (dbgdOrigem->DefaultColumns())
            for (const ui::GridColumnLayout& c : atuais)
                dbgdOrigem->AddColumn(c.FieldName, c.Title, c.Width).Visible = c.Visible;
        dbgdOrigem->AddColumn(campo);
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TfmAutorizacao.Adicionar1Click", e);
        MostraAviso(QStringLiteral("Falha ao adicionar coluna."));
    }
}

void TfmAutorizacao::CklopcoesClickCheck(QListWidgetItem* item)
{
    if (TipoLista != TpHabFilial || !item)
        return;
    const bool marcado = item->checkState() == Qt::Checked;
    try {
        GravaHabilitacaoFilial(sIdReferencia, sChaveReferencia, item->text(), marcado);
    } catch (...) {
        // what was not stored is not shown as done: the box returns to the stored state after the message
        const QSignalBlocker bloqueio(Cklopcoes);
        item->setCheckState(marcado ? Qt::Unchecked : Qt::Checked);
        throw;
    }
}

void TfmAutorizacao::MarcarTodas(bool marcar)
{
    for (int i = 0; i < Cklopcoes->count(); ++i) {
        Cklopcoes->setCurrentRow(i);
        Cklopcoes->item(i)->setCheckState(marcar ? Qt::Checked : Qt::Unchecked);
    }
}

// ---------------------------------------------------------------- the prompts

bool SelecionaMultiplaSelecao(const QString& caption, const QString& grupo, const QStringList& camposRetorno,
                              const QStringList& colunas, db::DataSet& dados, QStringList& lista)
{
    return MultiplaSelecao(caption, grupo, camposRetorno, colunas, dados, lista, false);
}

bool SelecionaMultiplaSelecao(const QString& caption, const QString& grupo, const QStringList& camposRetorno,
                              const QStringList& colunas, db::MemTable& dados, QStringList& lista)
{
    return MultiplaSelecao(caption, grupo, camposRetorno, colunas, dados, lista, true);
}

bool SelecionaUnicaSelecao(const QString& caption, const QString& grupo, const QStringList& camposRetorno,
                           const QStringList& colunas, const QStringList& titulos, db::Query& query,
                           QStringList& lista, const QString& layout)
{
    TraceScope t("[SelecionaUnicaSelecao]");
    bool ok = false;
    if (NaTela()) {
        t("Vai Criar");
        auto f = NovoDialogo(caption);
        t("Criou");
        f->TipoLista = tpUnicaSelecao;
        t("Vai Setar alclient");
        MostraGrupo(*f, f->GbMultiplaSelecao, grupo, 873, 440, true);
        t("Vai setar query");
        PreparaGradeSelecao(*f, query);
        t("Vai Mudar Opções");
        ui::DBGrid& g = *f->DBGdMultiSelect;
        g.SetCheckBoxSelection(false);
        t("Mudou Opções");
        t("Vai Adicionar Colunas");
        const bool carregou = ServicosGrade().Carregar && ServicosGrade().Carregar(g, layout);
        if (!carregou) {
            for (int i = 0; i < colunas.size(); ++i) {
                ui::GridColumn* coluna = nullptr;
                try {
                    coluna = &g.AddColumn(colunas[i], {}, 75);
                } catch (const std::exception& e) {
                    TratarExcecaoBanco("SelecionaUnicaSelecao", e, "Coluna)");
                    continue;
                }
                try {
                    if (i >= titulos.size())
                        throw std::out_of_range(QString("List index out of bounds (%1)").arg(i).toStdString());
                    coluna->Title = titulos[i];
                } catch (const std::exception& e) {
                    TratarExcecaoBanco("SelecionaUnicaSelecao", e, "Caption)");
                }
            }
            t("Vai Mudar ex Opções");
            g.SetCheckBoxSelection(true);
            g.ApplyColumns();
        }
        t("Adicionou Colunas");
        ok = f->ShowModal() == ui::mrOk;
        if (ok)
            MontaLista(query, g.SelectedRows(), camposRetorno, lista);
        // the user's columns are kept whether the choice was confirmed or not
        if (ServicosGrade().Salvar)
            ServicosGrade().Salvar(g, layout);
    } else if (const auto marcas = PerguntaSelecao(caption, grupo, query, colunas, titulos)) {
        ok = true;
        MontaLista(query, *marcas, camposRetorno, lista);
    }
    t("Resultado:" + Bool(ok));
    t("Selecionados:" + lista.join("\r\n"));
    return ok;
}

bool SelecionaFitraLista(const QString& caption, const QString& grupo, const QStringList& lista,
                         QString& escolhido, ui::DBGrid* grade, const QString& inicio)
{
    TraceScope t("[SelecionaFitraLista]");
    QList<QStringList> linhas;
    if (grade)
        linhas = CamposDaGrade(*grade);
    else
        for (const QString& texto : lista)
            linhas << QStringList{texto, QString()};
    int inicial = -1;
    if (!inicio.trimmed().isEmpty())
        for (int i = 0; i < linhas.size() && inicial < 0; ++i)
            if (linhas[i][0] == inicio)
                inicial = i;

    if (!NaTela()) {
        const QStringList cabecalho = grade ? QStringList{"Campo", "Origem"} : QStringList{"Campo"};
        const auto r = ui::interaction().PromptSelection(caption, grupo, cabecalho, linhas, false, inicial);
        if (!r)
            return false;
        const int linha = r->isEmpty() ? std::max(inicial, 0) : r->first();
        if (linha >= linhas.size())
            return false;
        escolhido = linhas[linha][0];
        return true;
    }

    auto f = NovoDialogo(caption);
    f->TipoLista = tpFiltraLista;
    f->SetCloseBox(true);
    f->EdFiltro->show();
    f->DBGDSelecao->show();
    f->JvMD.EmptyTable();
    ui::DBGrid* g = f->DBGDSelecao;
    g->SetRowSelect(true);
    g->ReadOnly = true;
    g->AddColumn("campo", QStringLiteral("Campo"), 234);
    g->AddColumn("CampoDado", QStringLiteral("Origem"));
    g->Columns(1).Visible = false;
    g->Columns(1).ReadOnly = grade == nullptr;
    if (grade) {
        f->dbgdOrigem = grade;
        auto* adicionar = f->PmAddColum->addAction(QStringLiteral("Adicionar"));
        ui::OnTriggered(adicionar, f.get(), [fd = f.get()] { fd->AdicionarColunaClick(); });
        g->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(g, &QWidget::customContextMenuRequested, f.get(),
                         [fd = f.get(), g](const QPoint& p) { fd->PmAddColum->popup(g->viewport()->mapToGlobal(p)); });
    }
    int maior = 0;
    for (const QStringList& l : linhas) {
        f->JvMD.Append();
        f->JvMD.FieldByName("campo").SetAsString(l[0]);
        f->JvMD.FieldByName("CampoDado").SetAsString(l[1]);
        f->JvMD.Post();
        maior = std::max(maior, int(l[0].size()));
    }
    g->ApplyColumns();
    f->JvMD.First();
    f->LayoutGrupo(f->GbFiltro, std::max(292, 7 * maior), 405);
    f->GbResultado->hide();
    f->EdFiltro->show();
    f->GbFiltro->setTitle(grupo);
    f->Dimensiona(f->width(), f->height());
    if (inicial >= 0)
        f->JvMD.Locate("campo", linhas[inicial][0]);
    QObject::connect(f->EdFiltro, &QLineEdit::returnPressed, f.get(), [fd = f.get()] { ui::Guard([fd] { fd->EdFiltroEnter(); }); });
    g->OnDblClick = [fd = f.get()] { fd->SetModalResult(ui::mrOk); };
    g->OnTitleClick = [fd = f.get()](ui::GridColumn&) { fd->DBGDSelecaoTitleClick(); };
    const bool ok = f->ShowModal() == ui::mrOk;
    if (ok)
        escolhido = f->JvMD.Active() && !f->JvMD.IsEmpty() ? f->JvMD.FieldByName("campo").AsString() : QString();
    t("Resultado:" + Bool(ok));
    return ok;
}

QString SelecionaListaCheck(TpTipo modo, const QString& caption, const QString& grupo, const QString& origem,
                            const QStringList& marcados, const QString& idReferencia, const QString& chaveReferencia)
{
    TraceScope t("[SelecionaListaCheck]");
    const bool manual = modo == tpCheckListManual;
    const QList<QStringList> linhasManuais = manual ? LinhasManuais(origem, marcados) : QList<QStringList>();
    QStringList itens;
    QStringList ticados;
    if (manual) {
        for (const QStringList& l : linhasManuais) {
            itens << l[0];
            if (l[1] == "V")
                ticados << l[0];
        }
    } else {
        itens = ItensSQL(origem);
        for (const QString& i : itens)
            if (marcados.contains(i))
                ticados << i;
    }
    const auto grava = [&](int indice, bool marcado) {
        if (modo == TpHabFilial)
            ui::Guard([&] { GravaHabilitacaoFilial(idReferencia, chaveReferencia, itens.value(indice), marcado); });
    };

    QString resultado;
    if (!NaTela()) {
        const auto r = ui::interaction().PromptChecks(caption, grupo, itens, ticados, grava);
        if (r)
            resultado = ResultadoCheck(modo, *r);
        t("Resultado:" + resultado);
        return resultado;
    }

    auto f = NovoDialogo(caption);
    f->sIdReferencia = idReferencia;
    f->sChaveReferencia = chaveReferencia;
    f->TipoLista = modo;
    MostraGrupo(*f, f->GbCheck, grupo, manual ? 546 : 330, manual ? 480 : 230, false);
    if (manual) {
        f->JvMD.EmptyTable();
        for (const QStringList& l : linhasManuais) {
            f->JvMD.Append();
            f->JvMD.FieldByName("campo").SetAsString(l[0]);
            f->JvMD.FieldByName("Checado").SetAsString(l[1]);
            f->JvMD.Post();
        }
        f->JvMD.First();
        ui::DBGrid* g = f->DBGDCheckList;
        g->ReadOnly = true;
        g->SetRowSelect(true);
        g->AddColumn("campo", QStringLiteral("Campo"), 481);
        g->AddColumn("Checado", QStringLiteral(" "), 21);
        g->OnCellColor = [fd = f.get()](int, ui::GridColumn&, ui::CellStyle& estilo) {
            const QString estado = fd->JvMD.FieldByName("Checado").AsString();
            estilo.Background = estado == "V" ? QColor(Qt::green) : estado == "N" ? QColor(Qt::blue) : QColor(Qt::red);
            estilo.Foreground = estado == "V" ? QColor(Qt::black) : QColor(Qt::white);
        };
        g->OnTitleClick = [fd = f.get()](ui::GridColumn&) { fd->DBGDSelecaoTitleClick(); };
        f->Cklopcoes->hide();
        g->show();
        g->raise();
    } else {
        for (const QString& i : itens) {
            auto* item = new QListWidgetItem(i, f->Cklopcoes);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(ticados.contains(i) ? Qt::Checked : Qt::Unchecked);
        }
        // only a mark that changes is written: a click on a branch already ticked adds no second row
        QObject::connect(f->Cklopcoes, &QListWidget::itemChanged, f.get(),
                         [fd = f.get()](QListWidgetItem* item) { ui::Guard([&] { fd->CklopcoesClickCheck(item); }); });
        f->Cklopcoes->setContextMenuPolicy(Qt::CustomContextMenu);
        ui::OnTriggered(f->PmCheck->addAction(QStringLiteral("Marcar Todas")), f.get(),
                        [fd = f.get()] { fd->MarcarTodas(true); });
        ui::OnTriggered(f->PmCheck->addAction(QStringLiteral("Desmarcar Todas")), f.get(),
                        [fd = f.get()] { fd->MarcarTodas(false); });
        QObject::connect(f->Cklopcoes, &QWidget::customContextMenuRequested, f.get(), [fd = f.get()](const QPoint& p) {
            fd->PmCheck->popup(fd->Cklopcoes->viewport()->mapToGlobal(p));
        });
        f->FocoInicial = f->Cklopcoes;
    }
    if (f->ShowModal() == ui::mrOk && !manual) {
        QStringList marcadosAgora;
        for (int i = 0; i < f->Cklopcoes->count(); ++i)
            if (f->Cklopcoes->item(i)->checkState() == Qt::Checked)
                marcadosAgora << f->Cklopcoes->item(i)->text();
        resultado = ResultadoCheck(modo, marcadosAgora);
    }
    t("Resultado:" + resultado);
    return resultado;
}

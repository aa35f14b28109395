#include "search/uFormDinamica.h"
#include "core/uEntradasPacotes.h"
#include "core/uJanelasModulo.h"
#include "core/uDataMod.h"
#include "core/uDrvDev.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "platform/db/db.h"
#include "platform/ui/Busy.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBImage.h"
#include "platform/ui/Events.h"
#include "platform/ui/MessageHook.h"
#include "reports/uRelatorio.h"
#include "search/uFormDinamicaSQL.h"
#include "search/uGanchoMensagens.h"
#include "search/uGradeLayout.h"
#include "search/uPesquisa.h"
#include "search/uPesquisaListas.h"
#include "search/uPopupPesquisa.h"
#include "ui_uFormDinamica.h"
#include <QColor>
#include <QFile>
#include <QPointer>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QWidget>
#include <exception>
#include <QDate>
#include <QIODevice>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <memory>
#include <utility>

TfmFormDinamica* fmFormDinamica = nullptr;
QString sNomeTabelaCorrente, sNomeCampoChave;
bool bIncrementaChave = false, bConfirmaGravacao = false;
ui::DBGrid* dbgdTmp = nullptr;

namespace {

const QString semCamposDinamicos = QStringLiteral("Cadastro não possui campos dinâmicos criados.");
const QString falhaCampoDinamico = QStringLiteral("Não foi possível criar controle de dados do campo ");

// A user-defined name reaches the statements only when it is a plain identifier of the database
bool IdentificadorDinamico(const QString& nome)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]*$"));
    return re.match(nome).hasMatch();
}

bool ExisteNoBanco(const QString& tabela, const QString& coluna = {})
{
    if (!IdentificadorDinamico(tabela) || (!coluna.isNull() && !IdentificadorDinamico(coluna)))
        return false;
    db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quIdentificadorDinamico");
    if (coluna.isNull()) {
        q.SetSQLText("select count(*) from RDB$RELATIONS where RDB$RELATION_NAME = :T");
    } else {
        q.SetSQLText("select count(*) from RDB$RELATION_FIELDS where RDB$RELATION_NAME = :T and RDB$FIELD_NAME = :C");
        q.ParamByName("C").SetAsString(coluna.toUpper());
    }
    q.ParamByName("T").SetAsString(tabela.toUpper());
    q.Open();
    return q.Fields(0).AsInteger() > 0;
}

bool CampoFlutuante(const db::Field& f)
{
    return f.DataType == db::FieldType::ftFloat || f.DataType == db::FieldType::ftBCD;
}

bool CampoInteiro(const db::Field& f)
{
    return f.DataType == db::FieldType::ftSmallint || f.DataType == db::FieldType::ftInteger ||
           f.DataType == db::FieldType::ftLargeint;
}

} // namespace

TfmFormDinamica::TfmFormDinamica(QWidget* parent)
    : ui::Form("fmFormDinamica", parent),
      quDinamico(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quDinamico"),
      quTmp(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quTmp")
{
    Ui::TfmFormDinamica u;
    u.setupUi(this);
    paCentral = u.paCentral;
    paBotoesPadrao = u.paBotoesPadrao;
    bbnovo = u.bbnovo;
    bbSalvar = u.bbSalvar;
    bbRelatorio = u.bbRelatorio;
    bbAnterior = u.bbAnterior;
    bbProx = u.bbProx;
    bbPesquisar = u.bbPesquisar;
    bbCancelar = u.bbCancelar;
    bbExcluir = u.bbExcluir;
    bbSair = u.bbSair;
    AutoPlace = false;
    SaveLayoutOnClose = false;
    KeyPreview = true;
    DefaultCloseAction = ui::CloseAction::caFree;
    SetStayOnTop(true);
    SetClientSize(698, 385);
    BindGlobal(&fmFormDinamica);
    quDinamico.UpdateObject = &usDinamico;

    ui::OnClick(bbnovo, this, [this] { dmGlobal->InserirRegistro(quDinamico); });
    ui::OnClick(bbSalvar, this, [this] { bbSalvarClick(); });
    ui::OnClick(bbRelatorio, this,
                [this] { QuerytoRelatorioComId(quDinamico, true, "_quDinamico_" + sNomeTabelaCorrente); });
    ui::OnClick(bbAnterior, this, [this] { quDinamico.Prior(); });
    ui::OnClick(bbProx, this, [this] { quDinamico.Next(); });
    ui::OnClick(bbPesquisar, this, [this] { bbPesquisarClick(); });
    ui::OnClick(bbCancelar, this, [this] { dmGlobal->CancelarAlteracoes(quDinamico); });
    ui::OnClick(bbExcluir, this, [this] { dmGlobal->ExcluirRegistro(quDinamico); });
    ui::OnClick(bbSair, this, [this] { Close(); });

    quDinamico.OnNewRecord = [this](db::DataSet& ds) {
        DrvDevVerificarEvento(ds, "ONNEWRECORD");
        TdmGlobal::ZerarFloatField(ds);
        TrazDefault(ds);
        if (!bIncrementaChave)
            return;
        try {
            for (int i = 0; i < ds.FieldCount(); ++i) {
                db::Field& f = ds.Fields(i);
                if (Chaves.contains(f.FieldName, Qt::CaseInsensitive) && (CampoInteiro(f) || CampoFlutuante(f))) {
                    f.SetAsInteger(dmGlobal->MaximoDado(f.FieldName, sNomeTabelaCorrente, {}, {}) + 1);
                    break;
                }
            }
        } catch (const db::EAbort&) {
            throw;
        } catch (const std::exception& e) {
            TratarExcecaoBanco("quDinamicoBeforePost", e);
        }
    };
    quDinamico.BeforePost = [](db::DataSet& ds) {
        dmGlobal->AvisaCamposObrigatorio(ds, true);
        DrvDevVerificarEvento(ds, "BEFOREPOST");
    };
    quDinamico.AfterPost = [](db::DataSet& ds) {
        dmGlobal->IBTransaction1.CommitRetaining();
        ds.Refresh();
        DrvDevVerificarEvento(ds, "AFTERPOST");
    };
    quDinamico.BeforeDelete = [](db::DataSet& ds) { DrvDevVerificarEvento(ds, "BEFOREDELETE"); };
    quDinamico.AfterDelete = [](db::DataSet& ds) {
        dmGlobal->IBTransaction1.CommitRetaining();
        DrvDevVerificarEvento(ds, "AFTERDELETE");
    };
    for (db::Query* q : {&quDinamico, &quTmp})
        q->BeforeOpen = [](db::DataSet& ds) {
            Log("[" + ds.Name + "Open]", static_cast<db::Query&>(ds).SQLText());
        };
}

TfmFormDinamica::~TfmFormDinamica()
{
    FecharQueryDinamica();
    if (dbgdTmp && dbgdTmp->window() == this)
        dbgdTmp = nullptr;
}

void TfmFormDinamica::Ajusta()
{
    const int base = paBotoesPadrao->isVisibleTo(this) ? paBotoesPadrao->height() : 0;
    paBotoesPadrao->setGeometry(0, height() - paBotoesPadrao->height(), width(), paBotoesPadrao->height());
    if (!(bModoDraveControlAtivo && paCentral->property("alturaFixa").toBool()))
        paCentral->setGeometry(0, 0, width(), height() - base);
    if (dbgdTmp && dbgdTmp->parentWidget() == this)
        dbgdTmp->setGeometry(0, 0, width(), height() - base);
}

void TfmFormDinamica::resizeEvent(QResizeEvent* event)
{
    ui::Form::resizeEvent(event);
    Ajusta();
}

QString TfmFormDinamica::CodigoDoCampo(const QString& coluna) const
{
    if (coluna.toUpper().startsWith("CY"))
        return coluna.mid(2, 9);
    return dmGlobal->CarregaDado("cyCodigo", "augc90cy",
                                 "Where (Upper(cyNomeFisico) = " + StrToSQL(coluna.toUpper()) +
                                     ") and cyTabela = " + StrToSQL(sNomeTabelaCorrente));
}

QString TfmFormDinamica::DevolveDescricaoCampoChave(const QString& campo) const
{
    for (int i = 0; i < Chaves.size(); ++i)
        if (Chaves[i].compare(campo, Qt::CaseInsensitive) == 0)
            return TitulosChaves.value(i);
    return "NE";
}

void TfmFormDinamica::CreatorPreparaField()
{
    dmGlobal->SetaMascaraFieldSemDisplay(quDinamico);
    for (int i = 0; i < quDinamico.FieldCount(); ++i) {
        db::Field& f = quDinamico.Fields(i);
        f.DisplayLabel = DevolveDescricaoCampoChave(f.FieldName);
        if (Chaves.contains(f.FieldName, Qt::CaseInsensitive)) {
            f.Required = false;
            continue;
        }
        const QString codigo = CodigoDoCampo(f.FieldName);
        QString mascara;
        if (!codigo.isEmpty()) {
            const QString onde = "Where cyCodigo =" + StrToSQL(codigo);
            f.DisplayLabel = dmGlobal->CarregaDado("cyNome", "augc90cy", onde);
            if (dmGlobal->CarregaDado("cyTipo", "augc90cy", onde) == "6")
                camposFoto_.insert(f.FieldName.toUpper());
            mascara = dmGlobal->CarregaDado("cyMascara", "augc90cy", onde);
        } else {
            f.DisplayLabel.clear();
        }
        if (mascara.isEmpty())
            continue;
        if (CampoFlutuante(f) || CampoInteiro(f)) {
            f.DisplayFormat = mascara;
        } else if (f.DataType == db::FieldType::ftDateTime || f.DataType == db::FieldType::ftDate ||
                   f.DataType == db::FieldType::ftTime) {
            if (mascara == "99:99")
                f.DisplayFormat = "hh:mm";
            f.EditMask = "!" + mascara + ";1;_";
        } else if (f.IsText()) {
            f.EditMask = mascara + ";1;_";
        }
    }
}

void TfmFormDinamica::FormWizard(QWidget* painel, bool botoes)
{
    ui::BusyCursor ampulheta;
    constexpr int topoInicial = 15, espaco = 5, esquerdaRotulo = 5, esquerdaControle = 150;
    int topo = topoInicial;
    const int larguraTotal = painel->width() - esquerdaControle - 10;
    const int larguraM = QFontMetrics(font()).horizontalAdvance('m');
    db::Query& def = dmGlobal->quTmp;
    try {
        for (int i = 0; i < quDinamico.FieldCount(); ++i) {
            try {
                db::Field& f = quDinamico.Fields(i);
                const QString coluna = f.FieldName;
                const bool chave = Chaves.contains(coluna, Qt::CaseInsensitive);
                def.Close();
                QString sql = " Select * from augc90cy \r Where cyTabela = " + StrToSQL(sNomeTabelaCorrente) + "\r" +
                              " and cyId     = " + StrToSQL("C");
                if (!chave)
                    sql += " and cyCodigo = " + StrToSQL(CodigoDoCampo(coluna));
                def.SetSQLText(sql);
                def.Open();
                auto* rotulo = new QLabel(f.Caption(), painel);
                rotulo->setObjectName("la" + coluna);
                rotulo->move(esquerdaRotulo, topo);
                rotulo->show();
                if (bModoDraveControlAtivo && topo > painel->height()) {
                    painel->setProperty("alturaFixa", true);
                    painel->resize(painel->width(), topo);
                }
                QWidget* controle = nullptr;
                const auto coloca = [&](QWidget* w, const QString& nome, int largura, int altura) {
                    w->setObjectName(nome + coluna);
                    w->setGeometry(esquerdaControle, topo, largura, altura);
                    w->show();
                    topo += altura + espaco;
                    controle = w;
                };
                const QString predef = chave ? QString() : def.FieldByName("CYPREDEF").AsString();
                const QString ligTabela = chave ? QString() : def.FieldByName("CYLIGACAOTABELA").AsString().trimmed(),
                              ligCampo = chave ? QString() : def.FieldByName("CYLIGACAOCAMPO").AsString().trimmed(),
                              ligAmostra = chave ? QString() : def.FieldByName("CYLIGACAOAMOSTRA").AsString().trimmed();
                if (!predef.isEmpty()) {
                    auto* cb = new ui::DBComboBox(&quDinamico, coluna, painel);
                    cb->setEditable(def.FieldByName("CYPREDEFFIXO").AsString() != "S");
                    cb->SetItems(predef.split(QRegularExpression("\r\n|\n|\r"), Qt::SkipEmptyParts));
                    coloca(cb, "dbcb", larguraTotal, 21);
                    continue;
                }
                // a lookup whose table or columns the database does not hold is shown as a plain edit
                if (!ligTabela.isEmpty() && !ligCampo.isEmpty() && !ligAmostra.isEmpty() &&
                    ExisteNoBanco(ligTabela, ligCampo) && ExisteNoBanco(ligTabela, ligAmostra)) {
                    auto lista = std::make_unique<db::Query>(&dmGlobal->Database1, &dmGlobal->IBTransaction1,
                                                             "quLista" + coluna);
                    lista->SetSQLText("Select " + ligAmostra + ", " + ligCampo + " " + "From   " + ligTabela);
                    lista->Open();
                    auto* lc = new ui::DBLookupComboBox(&quDinamico, coluna, lista.get(), ligCampo, ligAmostra, painel);
                    listas_.push_back(std::move(lista));
                    coloca(lc, "dblc", larguraTotal, 21);
                    continue;
                }
                if (f.DataType == db::FieldType::ftMemo) {
                    coloca(new ui::DBMemo(&quDinamico, coluna, painel), "dbme", larguraTotal, 200);
                } else if (chave || !camposFoto_.contains(coluna.toUpper())) {
                    auto* ed = new ui::DBEdit(&quDinamico, coluna, painel);
                    const int caracteres = f.DisplayWidth > 0 ? f.DisplayWidth : (f.Size > 0 ? f.Size : 10);
                    coloca(ed, "dbed", caracteres * larguraM, 21);
                    if (chave && !botoes)
                        ed->setEnabled(false);
                } else {
                    auto* im = new ui::DBImage(&quDinamico, coluna, painel);
                    im->SetStretch(true);
                    im->OnDblClick = [this, coluna] { CarregarFoto(coluna); };
                    coloca(im, "dbim", 3 * 105, 2 * 105);
                }
                (void)controle;
            } catch (const db::EAbort&) {
                throw;
            } catch (const std::exception&) {
                MostraAviso(falhaCampoDinamico + QString::number(i));
            }
        }
        def.Close();
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception&) {
        MostraAviso("Não foi possível criar controles do formulário dinâmico");
    }
}

void TfmFormDinamica::CriarGridCadastro()
{
    ui::SetMessageHook(ui::HookMode::General, ProcessaMsg);
    ui::InstallMessageHook();
    auto* grade = new ui::DBGrid(this);
    dbgdTmp = grade;
    grade->setObjectName("dbgdFormDinamico" + sNomeTabelaCorrente);
    grade->SetDataSet(&quDinamico);
    grade->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grade, &QWidget::customContextMenuRequested, grade,
            [grade](const QPoint& p) { MostraPopupGeral(*grade, p); });
    grade->OnTitleClick = [grade](ui::GridColumn& c) {
        for (int i = 0; i < grade->ColumnCount(); ++i)
            if (&grade->Columns(i) == &c) {
                TfmPesquisa::dbgdGeralTitleClick(*grade, i);
                break;
            }
        TfmPesquisa::SalvarConfiguracaoDBGrid(*grade, false);
    };
    grade->OnEditButtonClick = [grade](ui::GridColumn&) { pacotes::AbrirPesquisaReferentePelaGrid(grade); };
    if (!quDinamico.Active())
        quDinamico.Open();
    {
        ui::ColumnsUpdate lote(*grade);
        for (int i = 0; i < quDinamico.FieldCount(); ++i)
            grade->AddColumn(quDinamico.Fields(i).FieldName, quDinamico.Fields(i).Caption());
    }
    TfmPesquisa::SalvarConfiguracaoDBGrid(*grade, true);
    grade->show();
    Ajusta();
}

void TfmFormDinamica::TrazDefault(db::DataSet& ds)
{
    for (int i = 0; i < ds.FieldCount(); ++i) {
        db::Field& f = ds.Fields(i);
        const QString coluna = f.FieldName;
        const QString onde = coluna.toUpper().startsWith("CY")
                                 ? "Where cyCodigo =" + coluna.mid(2, 9) + " and cyTabela = " + StrToSQL(sNomeTabelaCorrente)
                                 : "Where (Upper(cyNomeFisico) =" + StrToSQL(coluna.toUpper()) +
                                       ") and cyTabela = " + StrToSQL(sNomeTabelaCorrente);
        const QString padrao = dmGlobal->CarregaDado("cyDefault", "augc90cy", onde, &dmGlobal->quExec);
        if (padrao.isEmpty())
            continue;
        if (padrao == "\"NOW\"")
            f.SetAsDate(QDate::currentDate());
        else
            f.SetAsString(padrao);
    }
}

void TfmFormDinamica::CarregarFoto(const QString& campo)
{
    const QString r = MostraPergunta("Deseja Carregar Imagem?", {"Sim", "Apagar", "Cancelar"});
    if (r == "Sim") {
        TdmGlobal::DialogoSalvar& dialogo = dmGlobal->s_SalvarArquivo;
        dialogo.Filter = "Bitmap (*.bmp)|*.bmp";
        const bool escolhido = dialogo.Execute();
        dialogo.Filter.clear();
        dialogo.Title = "Salvar";
        if (!escolhido)
            return;
        QFile f(dialogo.FileName);
        if (!f.open(QIODevice::ReadOnly))
            MostraAviso("Não foi possível ler o arquivo " + dialogo.FileName, true);
        quDinamico.Edit();
        quDinamico.FieldByName(campo).SetAsBytes(f.readAll());
        quDinamico.Post();
    } else if (r == "Apagar") {
        quDinamico.Edit();
        quDinamico.FieldByName(campo).Clear();
        quDinamico.Post();
    }
}

void TfmFormDinamica::FecharQueryDinamica()
{
    for (auto& l : listas_)
        if (l)
            l->Close();
    listas_.clear();
}

void TfmFormDinamica::bbSalvarClick()
{
    dmGlobal->SalvarAlteracoes(quDinamico);
    if (bConfirmaGravacao)
        MostraAviso("Operação efetuada com sucesso!", true);
}

void TfmFormDinamica::bbPesquisarClick()
{
    QString texto;
    if (pacotes::AbrirPesquisaReferenteTabela(sNomeTabelaCorrente, sNomeCampoChave, sNomeCampoChave, texto, texto))
        quDinamico.Locate(sNomeCampoChave, texto, db::LocateOptions{true});
}

bool TfmFormDinamica::FormKeyDown(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F3) {
        AbreCadastroListagemPesquisa(Caption(), sNomeTabelaCorrente, {}, true, quDinamico);
        return true;
    }
    if (event->key() == Qt::Key_F9 && bModoDraveControlAtivo) {
        for (QWidget* w : findChildren<QWidget*>())
            w->setEnabled(true);
        return true;
    }
    return false;
}

void TfmFormDinamica::FormShow()
{
    Ajusta();
    if (dbgdTmp && dbgdTmp->window() == this)
        dbgdTmp->setFocus();
}

void TfmFormDinamica::FormClose(ui::CloseAction& action)
{
    // closing saves what was typed, without the confirmation message
    if (quDinamico.Active())
        dmGlobal->SalvarAlteracoes(quDinamico);
    dmGlobal->SalvarConfiguracaoJanela(this, bModoDraveControlAtivo, false, sNomeTabelaCorrente);
    quDinamico.Close();
    quTmp.Close();
    FecharQueryDinamica();
    // released now: the next opening builds a fresh window even before this one is deleted
    if (fmFormDinamica == this)
        fmFormDinamica = nullptr;
    action = ui::CloseAction::caFree;
}

// ---------------------------------------------------------------- opening

void AbrirFormDinamica(const QString& tabela, const QStringList& chaves, const QStringList& titulos,
                       const QStringList& valores, bool botoes)
{
    TraceScope t("[AbrirFormDinamica]");
    t("Começa a montar seleção");
    if (dmGlobal->ContadorDados("cyTabela", "augc90cy", tabela.toUpper(), " and cyId=" + StrToSQL("C"), true) < 1)
        MostraAviso(semCamposDinamicos, true);
    if (!ExisteNoBanco(tabela))
        MostraAviso("Tabela " + tabela + " não encontrada no banco de dados.", true);
    for (const QString& k : chaves)
        if (!ExisteNoBanco(tabela, k))
            MostraAviso("Campo " + k + " não encontrado na tabela " + tabela + ".", true);
    if (chaves.isEmpty())
        MostraAviso(semCamposDinamicos, true);

    if (!fmFormDinamica)
        fmFormDinamica = new TfmFormDinamica;
    TfmFormDinamica* f = fmFormDinamica;
    sNomeTabelaCorrente = tabela;
    f->Chaves = chaves;
    f->TitulosChaves = titulos;
    f->paBotoesPadrao->setVisible(botoes);

    db::Query& q = f->quDinamico;
    q.Close();
    QStringList sql{"Select "};
    for (const QString& k : chaves)
        sql << tabela + "." + k + ",";
    t("Pegou Chaves: " + sql.join('\n'));

    db::Query& tmp = f->quTmp;
    tmp.Close();
    tmp.SetSQLText("Select * from augc90cy Where cyTabela = " + StrToSQL(tabela) + "  and (cyId   = " + StrToSQL("T") +
                   "    Or cyID   = " + StrToSQL("P") + ")");
    tmp.Open();
    f->bModoGrid = !tmp.IsEmpty() && tmp.FieldByName("CYGRID").AsString() == "S";
    bConfirmaGravacao = !tmp.IsEmpty() && tmp.FieldByName("CYCONFIRMACAOSALVAR").AsString() == "S";
    f->SetCaption("Campos Dinâmicos");
    if (!tmp.IsEmpty()) {
        if (botoes)
            f->SetCaption(tmp.FieldByName("CYNOME").AsString());
        const double altura = tmp.FieldByName("CYCOMPRIMENTO").AsFloat(), largura = tmp.FieldByName("CYLARGURA").AsFloat();
        f->SetClientSize(largura > 0 ? int(largura) : f->width(), altura > 0 ? int(altura) : f->height());
    }
    tmp.Close();

    sNomeCampoChave = chaves.value(0);
    const QString codigoChave = f->CodigoDoCampo(sNomeCampoChave);

    QString campos = "Select * from augc90cy Where cyTabela = " + StrToSQL(tabela) + "  and cyId     = " + StrToSQL("C");
    if (botoes && !codigoChave.trimmed().isEmpty())
        campos += " and not( cyCodigo = " + codigoChave.toUpper() + " )";
    tmp.SetSQLText(campos);
    tmp.Open();
    tmp.FetchAll();
    tmp.First();
    t("Montando SQL: " + sql.join('\n'));

    // a name the database does not hold never reaches the statement
    QStringList colunas;
    for (int posicao = 0; !tmp.Eof(); tmp.Next(), ++posicao) {
        const QString coluna = tmp.FieldByName("CYORIGEM").AsString() == "E"
                                   ? tmp.FieldByName("CYNOMEFISICO").AsString().trimmed()
                                   : "Cy" + tmp.FieldByName("CYCODIGO").AsString();
        if (ExisteNoBanco(tabela, coluna))
            colunas << coluna;
        else
            MostraAviso(falhaCampoDinamico + QString::number(posicao));
    }
    tmp.Close();
    if (colunas.isEmpty()) {
        sql.last().chop(1);
        t("Retirou ultimos 3 caracteres pois não achou campos na augc90cy: " + sql.join('\n'));
    }
    for (int i = 0; i < colunas.size(); ++i)
        sql << colunas[i] + (i < colunas.size() - 1 ? "  ," : "");
    sql << "From " + tabela + " Where ";
    t("Adicionou tabela principal ao SQL: " + sql.join('\n'));
    if (valores.value(0).isEmpty()) {
        sql << " not(" + sNomeCampoChave + " is null)";
    } else {
        for (int i = 0; i < chaves.size(); ++i)
            sql << chaves[i] + " = " + StrToSQL(valores.value(i)) + (i < chaves.size() - 1 ? " and " : "");
    }
    q.SQL = sql;
    t("Vai abrir Query: " + q.SQLText());
    q.Open();
    bIncrementaChave = botoes && q.FieldCount() > 0 && (CampoInteiro(q.Fields(0)) || CampoFlutuante(q.Fields(0)));
    f->CreatorPreparaField();

    t("Vai Criar o updateSql");
    QStringList nomes;
    GetDataFieldNames(q, nomes);
    GenInsertSQL(tabela, "", nomes, f->usDinamico.InsertSQL);
    GenDeleteSQL(tabela, "", chaves, f->usDinamico.DeleteSQL);
    GenModifySQL(tabela, "", chaves, nomes, f->usDinamico.ModifySQL);
    GenRefreshSQL(tabela, "", chaves, nomes, f->usDinamico.RefreshSQL);

    if (f->bModoGrid) {
        t("Vai Criar GRID");
        f->CriarGridCadastro();
    } else {
        t("Vai Criar Form");
        f->FormWizard(f->paCentral, botoes);
    }
    dmGlobal->CarregarConfiguracaoJanela(f, bModoDraveControlAtivo, false, tabela);

    try {
        q.Close();
        q.Open();
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("AbrirFormDinamica", e, "1)");
    }
    f->CreatorPreparaField();
    try {
        if (q.Active() && !q.IsEmpty())
            q.Refresh();
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("AbrirFormDinamica", e, "2)");
    }

    if (bModoDraveControlAtivo) {
        f->SetStayOnTop(true);
        f->Show();
        MostraAviso("Atenção: Você está usando uma janela do dravecreator com o dravecontrol ativado, por isso operações posteriores serão abortadas!",
                    true);
    }
    f->ShowModal();
}

bool AbrePesquisaDraveCreator(const QString& sistema)
{
    TraceScope t("[AbrePesquisaDraveCreator]");
    db::Query& q = dmGlobal->quTmp;
    struct Fecha {
        db::Query& q;
        ~Fecha() { q.Close(); }
    } fecha{q};
    TfmPesquisa* anterior = fmPesquisa;
    QPointer<TfmPesquisa> f = new TfmPesquisa();
    fmPesquisa = f;
    struct Libera {
        QPointer<TfmPesquisa>& f;
        TfmPesquisa* anterior;
        ~Libera()
        {
            if (f)
                delete f.data();
            fmPesquisa = anterior;
        }
    } libera{f, anterior};
    f->tpdTipoCorrente = tpdDraveCreator;
    f->SetCaption("DraveCreator - Cadastros Dinâmicos");
    f->dbgdPesquisa->ReadOnly = true;
    f->dbgdPesquisa->SetRowSelect(true);
    q.Close();
    q.SetSQLText("Select cyNome, CyTabela from augc90cy Tab Where cySistema = " + StrToSQL(sistema) + "  and cyId = " +
                 StrToSQL("P"));
    q.Open();
    f->SetDataSet(&q);
    ui::GridColumn& coluna = f->dbgdPesquisa->AddColumn("cyNome", "Cadastro", 400);
    coluna.TitleColor = QColor(0, 0, 128);   // navy fixed colour, white bold titles
    coluna.TitleFontColor = Qt::white;
    coluna.TitleFont = f->dbgdPesquisa->font();
    coluna.TitleFont.setBold(true);
    coluna.TitleParentFont = false;
    f->dbgdPesquisa->ApplyColumns();
    const bool confirmado = f->ShowModal() == ui::mrOk;
    if (!confirmado || q.IsEmpty())
        return false;
    const QString tabela = q.FieldByName("cytabela").AsString();
    q.Close();
    q.SetSQLText("Select First 1 cyNome, CyCodigo, cyOrigem, cyNomeFisico from augc90cy  Where cyTabela = " +
                 StrToSQL(tabela) + "  and cyId = " + StrToSQL("C") + "Order by cyCodigo ");
    q.Open();
    const QString chave = q.FieldByName("cyOrigem").AsString().toUpper() == "E"
                              ? q.FieldByName("cyNomeFisico").AsString().toUpper()
                              : "CY" + q.FieldByName("CyCodigo").AsString();
    const QString titulo = q.FieldByName("cyNome").AsString();
    q.Close();
    if (f)
        delete f.data();
    fmPesquisa = anterior;
    AbrirFormDinamica(tabela, {chave}, {titulo}, {QString()}, true);
    return true;
}

int ContaDataControl(const QString& tipo)
{
    QString sql = "select count(*) from augc90cy Where cyId = " + StrToSQL("C");
    if (tipo == "DBCOMBO")
        sql += "and not(cyPreDef is null) ";
    else if (tipo == "DBLOOK")
        sql += "and not(CYLIGACAOTABELA  is null) and not(CYLIGACAOCAMPO   is null) and not(CYLIGACAOAMOSTRA is null) ";
    try {
        db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quContaDataControl");
        q.SetSQLText(sql);
        q.Open();
        return q.Fields(0).AsInteger();
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("ContaDataControl", e, sql);
        return 0;
    }
}

#include "support/ApoioBusca.h"
#include "support/ModeloNovoBanco.h"
#include "support/SessaoTeste.h"
#include "platform/os/os.h"
#include "partners/dmParceirosInterno.h"
#include "schema/NovoBanco.h"
#include "schema/catalogue/financeiro_vinculos.h"
#include "schema/catalogue/auxiliares.h"
#include "schema/catalogue/produtos.h"
#include "schema/catalogue/fiscal_documentos.h"
#include "shared/uGlobal.h"
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <memory>
#include <utility>
#include <QEvent>
#include <QIODevice>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>
#include <list>
#include <vector>

namespace teste {

// ---------------------------------------------------------------- the script of dialogs

Roteiro::Roteiro() : vigia_(new QTimer(this))
{
    qApp->installEventFilter(this);
    QObject::connect(vigia_, &QTimer::timeout, this, [this] { Vigia(); });
    vigia_->start(1000);
}

// A dialog left open by its step for ten seconds is a test that would hang: it fails and is closed.
void Roteiro::Vigia()
{
    QWidget* aberta = QApplication::activeModalWidget();
    if (!aberta) {
        ticksParado_ = 0;
        return;
    }
    if (++ticksParado_ < 10)
        return;
    ticksParado_ = 0;
    ADD_FAILURE() << "the dialog \"" << aberta->windowTitle().toStdString() << "\" stayed open";
    if (auto* d = qobject_cast<QDialog*>(aberta))
        d->reject();
}

Roteiro::~Roteiro()
{
    qApp->removeEventFilter(this);
    EXPECT_TRUE(passos_.empty()) << passos_.size() << " step(s) never ran";
    EXPECT_TRUE(inesperados_.isEmpty()) << "unexpected: " << inesperados_.join(", ").toStdString();
}

Roteiro& Roteiro::Depois(Passo passo)
{
    passos_.push_back(std::move(passo));
    return *this;
}

bool Roteiro::eventFilter(QObject* obj, QEvent* evento)
{
    if (evento->type() == QEvent::Show && obj->isWidgetType()) {
        auto* w = static_cast<QWidget*>(obj);
        if (w->isWindow() && qobject_cast<QDialog*>(w)) {
            QPointer<QWidget> janela(w);
            QTimer::singleShot(0, this, [this, janela] { Executa(janela); });
        }
    }
    return false;
}

void Roteiro::Executa(QPointer<QWidget> janela)
{
    if (!janela || !janela->isVisible())
        return;
    vistos_ << janela->windowTitle();
    if (passos_.empty()) {
        inesperados_ << janela->windowTitle();
        if (auto* d = qobject_cast<QDialog*>(janela.data()))
            d->reject();
        return;
    }
    ticksParado_ = 0;
    Passo p = std::move(passos_.front());
    passos_.pop_front();
    p(janela);
}

void Clica(QWidget* janela, const QString& texto)
{
    for (QAbstractButton* b : janela->findChildren<QAbstractButton*>())
        if (b->isVisible() && b->text().remove('&') == texto) {
            b->click();
            return;
        }
    ADD_FAILURE() << "no visible button " << texto.toStdString();
}

void Foca(QWidget* w)
{
    w->window()->activateWindow();
    w->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
}

void Digita(QWidget* w, const QString& texto)
{
    Foca(w);
    // typing into a mask starts where the user clicks: at its first position
    if (auto* e = qobject_cast<QLineEdit*>(w); e && !e->inputMask().isEmpty())
        e->home(false);
    QTest::keyClicks(w, texto);
}

void Tecla(QWidget* w, int tecla, Qt::KeyboardModifiers mod) { QTest::keyClick(w, Qt::Key(tecla), mod); }

// ---------------------------------------------------------------- the session

namespace {

// The idle minutes of EA and the branch of the enabling rows, which the template lacks yet (candidates for
// the base schema); the branch-enabling table from the catalogue; two more branches (test data).
QString Modelo()
{
    static QTemporaryDir pasta;
    static const QString caminho = [] {
        const QString p = pasta.filePath("modelo.fdb");
        // the partner records the pickers open (agenda, lines of business, city carriers), as their field lists say
        static std::list<QByteArray> textos;
        std::vector<test::ColunaExtra> colunas;
        const std::pair<const char*, const std::vector<parceiros::CampoDef>*> registros[] = {
            {"AUGC3301", &parceiros::CamposAgenda()}, {"AUGC03RR", &parceiros::CamposRamoRel()},
            {"AUGC16RT", &parceiros::CamposCidXTransp()}, {"AUGC1601", &parceiros::CamposCidade()},
            {"AUGC3701", &parceiros::CamposAniversariante()}, {"CADCOM", &parceiros::CamposContato()}};
        for (const auto& [tabela, campos] : registros)
            for (const parceiros::CampoDef& c : *campos) {
                if (c.opcoes & (parceiros::Calculado | parceiros::NaoGravado))
                    continue;
                const QString tipo = c.tipo == db::FieldType::ftString    ? QString("VARCHAR(%1)").arg(c.tamanho)
                                     : c.tipo == db::FieldType::ftInteger ? QString("INTEGER")
                                     : c.tipo == db::FieldType::ftSmallint ? QString("SMALLINT")
                                     : c.tipo == db::FieldType::ftFloat   ? QString("DOUBLE PRECISION")
                                     : c.tipo == db::FieldType::ftDate    ? QString("DATE")
                                     : c.tipo == db::FieldType::ftTime    ? QString("TIME")
                                     : c.tipo == db::FieldType::ftMemo    ? QString("BLOB SUB_TYPE 1")
                                                                          : QString("TIMESTAMP");
                textos.push_back((QString(c.nome) + " " + tipo).toLatin1());
                colunas.push_back({tabela, textos.back().constData()});
            }
        const std::vector<test::ColunaExtra> fixas{{"EA", "TEMPOOCIOSO SMALLINT"}, {"AUGC02HL", "HLLOCAL VARCHAR(2)"},
                                    // columns the upgrade steps bring that the search tests read
                                    {"EA", "UGCONTAREGISTROPESQ VARCHAR(1)"}, {"EA", "UGCREATORPESQUISA VARCHAR(1)"},
                                    {"EA", "UGPESQAVANCADA VARCHAR(1)"}, {"EA", "UGFILTRAFILIAL VARCHAR(1)"},
                                    {"EA", "UGRECUPERAPESQ VARCHAR(1)"}, {"EA", "UGFORNECEDORCTB VARCHAR(1)"},
                                    {"EA", "UGESPECIFICOEMPRESA VARCHAR(3)"}, {"EA", "UGDRAVECONTROL VARCHAR(1)"},
                                    // what the grid window's lot, forecast and contract rules read
                                    {"EA", "CRPREVISAOCX VARCHAR(1)"}, {"EA", "UGNSPORUNIDADE VARCHAR(1)"},
                                    {"EA", "UGNSESPECIFICO VARCHAR(1)"}, {"EA", "UGALTERALISTA VARCHAR(1)"}, {"AUGC50NS", "ACITCODIGO INTEGER"},
                                    {"AUGC50NS", "NSNUMEROCOMPLEMENTAR VARCHAR(50)"}, {"AUGC50NS", "NSSEQUENCIA INTEGER"},
                                    {"AATC05AC", "ACCONTRATANTE VARCHAR(5)"}, {"AATC05AC", "ACLOCAL VARCHAR(2)"}, {"EA", "UGTIRAMASCARA VARCHAR(1)"},
                                    {"AUGC0501", "FOCLASSIFICACAO VARCHAR(1)"}, {"AUGC0501", "FLOCAL VARCHAR(2)"},
                                    {"AUGC0501", "FNOME_FANTASIA VARCHAR(60)"}, {"AUGC0501", "FCIDADE VARCHAR(40)"},
                                    {"AUGC0501", "FOBS VARCHAR(200)"}, {"AUGC0501", "FCNPJ_CIC VARCHAR(20)"},
                                    {"AUGC0501", "FFONE1 VARCHAR(20)"}, {"AUGC0501", "FFONE2 VARCHAR(20)"},
                                    {"AUGC0501", "FFAX VARCHAR(20)"}, {"AUGC0501", "FCONTATO VARCHAR(40)"},
                                    {"AUGC0301", "NOME_FANTASIA VARCHAR(60)"}, {"AUGC0301", "CIDADE VARCHAR(40)"},
                                    {"AUGC0301", "TELEFONE1 VARCHAR(20)"}, {"AUGC0301", "TELEFONE2 VARCHAR(20)"},
                                    {"AUGC0301", "CGC_CNPJ VARCHAR(20)"}, {"AUGC0301", "CLSOBRENOME VARCHAR(50)"},
                                    {"AUGC0301", "CODIGO_REPRESENTACAO VARCHAR(5)"}, {"AUGC0301", "FOCODIGOOUTRO VARCHAR(5)"},
                                    {"AUGC0301", "COBRANCA VARCHAR(3)"}, {"AUGC0301", "TIPO_CLIENTE VARCHAR(1)"},
                                    {"AUGC0301", "ENDERECO VARCHAR(60)"}, {"AUGC0301", "BAIRRO VARCHAR(30)"},
                                    {"AUGC0301", "FAX VARCHAR(20)"}, {"AUGC0301", "LOCAL_EMPRESA VARCHAR(2)"},
                                    // what the pickers of prices, contacts and linked customers read
                                    {"ACEC11DA", "DAIDENTIFICADOR VARCHAR(1)"}, {"ACEC11DA", "DACODIGOEMITENTE VARCHAR(5)"},
                                    {"ACEC11DA", "DADESCRICAO VARCHAR(1000)"}, {"ACEC11DA", "DAESPECIE VARCHAR(30)"},
                                    {"ACEC11DA", "DAUNIDADEMEDIDA VARCHAR(2)"}, {"ACEC11DA", "DACODIGOALTERNATIVO VARCHAR(13)"},
                                    {"AUGC3701", "ANTIPO VARCHAR(1)"}, {"AUGC3701", "ANVINCULOCATEGORIA VARCHAR(2)"},
                                    {"AUGC3701", "ANVINCULOCODIGO VARCHAR(5)"}, {"AUGC3701", "ANENDERECO VARCHAR(60)"},
                                    {"AUGC3701", "ANBAIRRO VARCHAR(30)"}, {"AUGC3701", "ANCIDADE VARCHAR(30)"},
                                    {"AUGC3701", "ANUF VARCHAR(2)"}, {"AUGC0301", "CLCLIENTEPRINCIPAL VARCHAR(5)"},
                                    {"AUGC0301", "CLWEBUSUARIO VARCHAR(50)"}, {"AUGC0301", "ESTADO VARCHAR(2)"},
                                    // what the order pickers and the start-up reminders read
                                    {"AVEC8501", "AUX2 VARCHAR(1)"}, {"AVEC8501", "OPERACAO VARCHAR(5)"},
                                    {"AVEC8501", "VALOR_TOTAL DOUBLE PRECISION"}, {"AVEC8501", "IMPRESSO_NF VARCHAR(1)"},
                                    {"AVEC8501", "VECODIGOPENDENCIA VARCHAR(20)"}, {"AVEC8501", "ANCODIGO INTEGER"},
                                    {"AVEC85IT", "OBS VARCHAR(25)"}, {"AVEC85IT", "VEITENTREGA VARCHAR(1)"},
                                    {"ACEC1101", "ESTOQUE DOUBLE PRECISION"}, {"ACEC1101", "QTDE_PRODUCAO DOUBLE PRECISION"},
                                    {"ACRC5001", "CODIGO_VENDEDOR VARCHAR(5)"}, {"ACRC5001", "PEDIDO VARCHAR(20)"},
                                    {"AUGC0301", "CONTATO VARCHAR(40)"}, {"AUGC3701", "ANEMAIL VARCHAR(90)"},
                                    {"AUGC0501", "FOUSUARIO VARCHAR(20)"}, {"AUGC0501", "FOVENDEDORTIPO VARCHAR(1)"},
                                    // the owner's name and address the personal contacts join
                                    {"AUGC0501", "FENDERECO VARCHAR(60)"}, {"AUGC0501", "FBAIRRO VARCHAR(30)"},
                                    {"AUGC0501", "FUF VARCHAR(2)"}, {"AUGC0501", "FCEP VARCHAR(10)"},
                                    {"AUGC0301", "CEP VARCHAR(10)"},
                                    // the group discounts the customer prices join
                                    {"ACEC1201", "DESCONTO DOUBLE PRECISION"}};
        colunas.insert(colunas.end(), fixas.begin(), fixas.end());
        // the due-date table's columns the customer links read through their join
        for (const parceiros::CampoDef& c : parceiros::CamposCliTab())
            if (c.opcoes & parceiros::NaoGravado) {
                textos.push_back((QString(c.nome) + " VARCHAR(20)").toLatin1());
                colunas.push_back({"AFVT0101", textos.back().constData()});
            }
        if (!test::CopiaModeloNovo(p, {&schema::AUGC02HL, &schema::AUGC50NS, &schema::AUGC03CLTV, &schema::ACEM14MECO}, colunas,
                                   {"update EA set NOME = 'MATRIZ', UGGERAL = '2', TEMPOOCIOSO = 0 where CODIGO = '01'",
                                    "insert into EA (CODIGO, NOME) values ('02', 'FILIAL CENTRO')",
                                    "insert into EA (CODIGO, NOME) values ('03', 'FILIAL NORTE')",
                                    // the contract register of a sibling package, when no step has made it
                                    "execute block as begin if (not exists(select 1 from RDB$RELATIONS where "
                                    "RDB$RELATION_NAME = 'AATC05AC')) then execute statement 'create table AATC05AC "
                                    "(ACCODIGO INTEGER NOT NULL PRIMARY KEY, ACCONTRATANTE VARCHAR(5), ACLOCAL VARCHAR(2))'; end"}))
            return QString();
        return p;
    }();
    return caminho;
}

} // namespace

void SessaoBusca::SetUp()
{
    ASSERT_FALSE(Modelo().isEmpty());
    banco = test::TestDatabase::CopyOf(Modelo(), 3);
    test::PreparaSessao(banco->Folder());
    bPrimeiroLog = false;
    SetFuncaoEncerramento([](int) {});
    ASSERT_TRUE(GravarLinhasArquivo(Pasta() + "ArqCam.ini", {banco->Path(), "[Ultimo_Usuario_Conectado]", "SYSDBA"}));
    RegistrarLogin([](TdmGlobal&) {
        IbPassword = "masterkey";
        return true;
    });
    dm = std::make_unique<TdmGlobal>();
    dm->ArgumentosLinhaComando = {"SISTEMA"};
    dm->DataModuleCreate();
    ASSERT_TRUE(dm->Database1.Connected());

}

void SessaoBusca::TearDown()
{
    dm.reset();
    banco.reset();
    RegistrarLogin({});
    SetFuncaoEncerramento(nullptr);
    os::SetExecutableName({});
    bGravaLog = bDesligarMensagens = bDetectarErroSQL = false;
}

QStringList SessaoBusca::Linhas(const QString& sql)
{
    db::Transaction t(&banco->Db());
    t.Params = QStringList{"read_committed", "rec_version", "nowait", "read"};
    db::Query q(&banco->Db(), &t);
    q.SetSQLText(sql);
    q.Open();
    QStringList r;
    for (; !q.Eof(); q.Next()) {
        QStringList colunas;
        for (int i = 0; i < q.FieldCount(); ++i)
            colunas << q.Fields(i).AsString().trimmed();
        r << colunas.join('|');
    }
    q.Close();
    t.Commit();
    return r;
}

void SessaoBusca::Parametro(const QString& campo, const QString& valor)
{
    dm->quEmpresa.Close();
    dm->ExecutaSQLComita("update EA set " + campo + " = " + StrToSQL(valor));
    dm->quEmpresa.Open();
}

QString SessaoBusca::LerTrace() const
{
    QFile f(ArquivoLogAtual());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

} // namespace teste
